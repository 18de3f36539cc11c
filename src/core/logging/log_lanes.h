// One standing of the log's queue: the lines that other devices caused, kept in a lane for each address. Lanes are
// taken from address by address in turn, so that one address's burst never holds back another's line, and the lane
// that holds the most gives way first. Not safe on its own: the collector's lock guards it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include "core/logging/log_entry.h"

namespace corvane {

class LogLanes final {
public:
    struct Line {
        LogEntry Entry;
        std::uint64_t Number = 0;  // In the order of coming, across all standings.
    };

    // An address that has no lane yet joins so many turns after those that have one: a device that has just come
    // writes its lines after a known one's.
    explicit LogLanes(std::uint64_t newcomerTurns = 0, bool keepsEmptyLanes = false)
        : newcomerTurns(newcomerTurns), keepsEmptyLanes(keepsEmptyLanes) {}

    std::size_t Count() const { return count; }
    bool IsEmpty() const { return count == 0; }
    // The oldest line of the lane whose turn it is.
    const Line* Next() const;

    void Push(std::string_view address, Line line);
    Line Take();
    // The oldest line of the lane that holds the most.
    Line DropFromLargest();
    // Moves every lane of an address that `isMoved` names into the other standing, and forgets the empty lanes of
    // addresses that `isKept` no longer names. Lines of one address keep their order.
    template <class IsMoved, class IsKept>
    void Sort(LogLanes& other, IsMoved&& isMoved, IsKept&& isKept);
    // Moves the lines of one address into the other standing, in their order.
    void MoveLane(std::string_view address, LogLanes& other);

private:
    struct Lane {
        std::deque<Line> Lines;
        std::uint64_t NextTurn = 0;
    };
    using Lanes = std::map<std::string, Lane, std::less<>>;
    // Turn, then the number of the lane's oldest line: among lanes of one turn, the oldest line goes first.
    using Ready = std::tuple<std::uint64_t, std::uint64_t, std::string_view>;

    void Queue(Lanes::iterator lane);
    void Unqueue(Lanes::iterator lane);
    Line PopFront(Lanes::iterator lane);
    void Forget(Lanes::iterator lane);
    void Merge(std::string_view address, std::deque<Line> lines);

    const std::uint64_t newcomerTurns;
    const bool keepsEmptyLanes;
    Lanes lanes;
    std::set<Ready> ready;
    std::set<std::pair<std::size_t, std::string_view>> bySize;
    std::uint64_t turn = 0;
    std::size_t count = 0;
};

template <class IsMoved, class IsKept>
void LogLanes::Sort(LogLanes& other, IsMoved&& isMoved, IsKept&& isKept) {
    for (auto lane = lanes.begin(); lane != lanes.end();) {
        const auto next = std::next(lane);
        if (!lane->second.Lines.empty() && isMoved(std::string_view(lane->first))) {
            Unqueue(lane);
            count -= lane->second.Lines.size();
            other.Merge(lane->first, std::move(lane->second.Lines));
            lanes.erase(lane);
        } else if (lane->second.Lines.empty() && !isKept(std::string_view(lane->first))) {
            lanes.erase(lane);
        }
        lane = next;
    }
}

}  // namespace corvane
