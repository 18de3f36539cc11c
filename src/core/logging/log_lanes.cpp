/*
 * Queues lines in a lane for each address and serves the lanes by turn. Two ordered sets index the
 * lanes that hold lines: ready by turn and oldest line, bySize by length. Their keys are copies of
 * lane data, so a change to a lane goes between Unqueue and Queue.
 */
#include "core/logging/log_lanes.h"

#include <algorithm>

namespace corvane {

const LogLanes::Line* LogLanes::Next() const {
    if (ready.empty()) return nullptr;
    return &lanes.find(std::get<2>(*ready.begin()))->second.Lines.front();
}

void LogLanes::Push(std::string_view address, Line line) {
    const auto [lane, isNew] = lanes.try_emplace(std::string(address));
    if (isNew) lane->second.NextTurn = turn + newcomerTurns;
    Unqueue(lane);
    lane->second.Lines.push_back(std::move(line));
    ++count;
    Queue(lane);
}

LogLanes::Line LogLanes::Take() {
    const auto [laneTurn, number, address] = *ready.begin();
    const auto lane = lanes.find(address);
    turn = laneTurn;
    Line line = PopFront(lane);
    lane->second.NextTurn = laneTurn + 1;
    Queue(lane);
    return line;
}

// Needs at least one line. The lane keeps its turn, as losing a line is not being served.
LogLanes::Line LogLanes::DropFromLargest() {
    const auto lane = lanes.find(bySize.rbegin()->second);
    Line line = PopFront(lane);
    Queue(lane);
    return line;
}

// An empty lane waits for its next line at the present turn, or later if it has had a turn since.
void LogLanes::Queue(Lanes::iterator lane) {
    Lane& queued = lane->second;
    if (queued.Lines.empty()) return Forget(lane);
    // Without this, a lane that was kept while empty would return with an old turn and be served
    // repeatedly until it caught up.
    queued.NextTurn = std::max(queued.NextTurn, turn);
    ready.emplace(queued.NextTurn, queued.Lines.front().Number, lane->first);
    bySize.emplace(queued.Lines.size(), lane->first);
}

// Finds the set entries by value, so it must run before the lane's lines or turn change.
void LogLanes::Unqueue(Lanes::iterator lane) {
    const Lane& queued = lane->second;
    if (queued.Lines.empty()) return;
    ready.erase({queued.NextTurn, queued.Lines.front().Number, lane->first});
    bySize.erase({queued.Lines.size(), lane->first});
}

LogLanes::Line LogLanes::PopFront(Lanes::iterator lane) {
    Unqueue(lane);
    Line line = std::move(lane->second.Lines.front());
    lane->second.Lines.pop_front();
    --count;
    return line;
}

void LogLanes::MoveLane(std::string_view address, LogLanes& other) {
    const auto lane = lanes.find(address);
    if (lane == lanes.end() || lane->second.Lines.empty()) return;
    Unqueue(lane);
    count -= lane->second.Lines.size();
    other.Merge(lane->first, std::move(lane->second.Lines));
    lanes.erase(lane);
}

void LogLanes::Forget(Lanes::iterator lane) {
    if (!keepsEmptyLanes) lanes.erase(lane);
}

void LogLanes::Merge(std::string_view address, std::deque<Line> lines) {
    const auto [lane, isNew] = lanes.try_emplace(std::string(address));
    if (isNew) lane->second.NextTurn = turn + newcomerTurns;
    Unqueue(lane);
    std::deque<Line>& kept = lane->second.Lines;
    std::deque<Line> merged;
    std::ranges::merge(std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()),
                       std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()),
                       std::back_inserter(merged), {}, &Line::Number, &Line::Number);
    // The merge moved the lines' contents out, but the deque still has its size.
    count += lines.size();
    kept = std::move(merged);
    Queue(lane);
}

}  // namespace corvane
