#include "core/logging/application_log_collector.h"

#include <deque>
#include <mutex>

#include "core/logging/log_lanes.h"
#include "core/utilities/enum_utils.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"

namespace corvane::ApplicationLogCollector {
namespace {

// Keeps the order in which entries came within each rank and each address, and leaves out strangers' entries before
// those of the devices that only identified, those before the remembered headsets', and those before any of the
// application's own.
class BoundedQueue {
public:
    static constexpr Seconds SortInterval = Seconds(1);

    void Push(LogEntry entry, std::optional<std::string_view> address) {
        const std::scoped_lock lock(mutex);
        bytes += SizeOf(entry);
        LogLanes::Line line{std::move(entry), nextNumber++};
        if (!address || IsOwn(*address)) {
            own.push_back(std::move(line));
        } else {
            // An address whose standing has changed brings its earlier lines along at once, so that its lines keep
            // their order whenever the other lanes are sorted.
            LogLanes& rank = RankOf(*address);
            for (LogLanes* other : {&remembered, &identified, &strangers}) {
                if (other != &rank) other->MoveLane(*address, rank);
            }
            rank.Push(*address, std::move(line));
        }
        while (strangers.Count() > MaxQueuedStrangerEntries) DropFrom(strangers);
        while (identified.Count() > MaxQueuedHeadsetEntries) DropFrom(identified);
        while (remembered.Count() > MaxQueuedHeadsetEntries) DropFrom(remembered);
        while (Size() > MaxQueuedEntries || (bytes > MaxQueuedBytes && Size() > 1)) {
            if (!strangers.IsEmpty()) {
                DropFrom(strangers);
            } else if (!identified.IsEmpty()) {
                DropFrom(identified);
            } else if (!remembered.IsEmpty()) {
                DropFrom(remembered);
            } else {
                bytes -= SizeOf(own.front().Entry);
                own.pop_front();
                ++droppedOwn;
            }
        }
    }

    std::optional<LogEntry> Pop() {
        const std::scoped_lock lock(mutex);
        SortLanes();
        if (Size() == 0) {
            // The queue has run dry, so the next drop is the first of another flood.
            lastToldOutside.reset();
            return std::nullopt;
        }
        if (droppedOwn > 0) {
            return Warning(
                Format("ApplicationLogCollector: {0} log entries were dropped", std::exchange(droppedOwn, 0)));
        }
        if (droppedOutside > 0 && IsDueToTellOutside()) {
            lastToldOutside = Clock::RealTime();
            return Warning(Format("ApplicationLogCollector: {0} log entries caused by other devices were dropped",
                                  std::exchange(droppedOutside, 0)));
        }
        LogLanes::Line line = !own.empty() ? TakeOwn() : HeadsetsNext().Take();
        bytes -= SizeOf(line.Entry);
        return std::move(line.Entry);
    }

    void SetShowHeadsets(const IShowHeadsets* headsets) {
        const std::scoped_lock lock(mutex);
        showHeadsets = headsets;
        isSorted = false;
    }

private:
    static size_t SizeOf(const LogEntry& entry) { return entry.Message.size() + entry.StackTrace.size(); }

    size_t Size() const { return own.size() + remembered.Count() + identified.Count() + strangers.Count(); }

    LogLanes& RankOf(std::string_view address) {
        if (IsRemembered(address)) return remembered;
        return IsShowHeadset(address) ? identified : strangers;
    }

    // The remembered headsets and the devices that only identified take turns, so that however many of those hold
    // lines, a remembered headset has every other entry.
    LogLanes& HeadsetsNext() {
        if (remembered.IsEmpty() && identified.IsEmpty()) return strangers;
        if (remembered.IsEmpty() || identified.IsEmpty()) return remembered.IsEmpty() ? identified : remembered;
        isIdentifiedsTurn = !isIdentifiedsTurn;
        return isIdentifiedsTurn ? identified : remembered;
    }

    bool IsOwn(std::string_view address) const { return showHeadsets != nullptr && showHeadsets->IsOwn(address); }
    bool IsShowHeadset(std::string_view address) const {
        return showHeadsets != nullptr && showHeadsets->IsShowHeadset(address);
    }
    bool IsRemembered(std::string_view address) const {
        return showHeadsets != nullptr && showHeadsets->IsRemembered(address);
    }

    // A stranger that has become one of the show's headsets, as by its identity, brings its earlier lines along.
    void SortLanes() {
        const std::uint64_t version = showHeadsets ? showHeadsets->Version() : 0;
        if (isSorted && version == sortedVersion) return;
        // Walking every lane is heavy while the headset list changes at every frame; an address that writes again is
        // sorted at once by its line.
        const Seconds now = Clock::RealTime();
        if (isSorted && lastSorted && now >= *lastSorted && now - *lastSorted < SortInterval) return;
        lastSorted = now;
        isSorted = true;
        sortedVersion = version;
        const auto isShowHeadset = [&](std::string_view address) { return IsShowHeadset(address); };
        const auto isRemembered = [&](std::string_view address) { return IsRemembered(address); };
        const auto never = [](std::string_view) { return false; };
        strangers.Sort(remembered, isRemembered, never);
        strangers.Sort(identified, isShowHeadset, never);
        identified.Sort(remembered, isRemembered, isShowHeadset);
        LogLanes none;
        remembered.Sort(none, never, isShowHeadset);
    }

    // While other devices flood, their drops are folded into one entry every few seconds, so that the one entry a
    // frame goes to real lines; the count left when the queue is about to run dry is told with its last entry.
    bool IsDueToTellOutside() const {
        if (!lastToldOutside || Size() == 1) return true;
        const Seconds now = Clock::RealTime();
        return now < *lastToldOutside || now - *lastToldOutside >= DroppedOutsideInterval;
    }

    // Tells of the dropped entries at the time of the next one.
    LogEntry Warning(std::string message) const {
        const LogLanes::Line* next = !own.empty() ? &own.front() : remembered.Next();
        if (next == nullptr) next = identified.Next();
        if (next == nullptr) next = strangers.Next();
        return LogEntry{LogLevel::Warning, LogScope::System, std::move(message), "", next->Entry.DateTime};
    }

    LogLanes::Line TakeOwn() {
        LogLanes::Line line = std::move(own.front());
        own.pop_front();
        return line;
    }

    void DropFrom(LogLanes& lanes) {
        bytes -= SizeOf(lanes.DropFromLargest().Entry);
        ++droppedOutside;
    }

    std::mutex mutex;
    std::deque<LogLanes::Line> own;
    LogLanes remembered{NewcomerTurns, true};
    LogLanes identified{NewcomerTurns, true};
    bool isIdentifiedsTurn = false;
    LogLanes strangers;
    const IShowHeadsets* showHeadsets = nullptr;
    bool isSorted = false;
    std::uint64_t sortedVersion = 0;
    std::uint64_t nextNumber = 0;
    size_t bytes = 0;
    size_t droppedOwn = 0;
    size_t droppedOutside = 0;
    std::optional<Seconds> lastToldOutside;
    std::optional<Seconds> lastSorted;
};

// Never destroyed, because threads and static destructors may log to the very end.
BoundedQueue& LogEntriesQueue() {
    static auto* queue = new BoundedQueue;
    return *queue;
}

bool IsLetter(char character) {
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

bool IsLetterOrDigit(char character) {
    return IsLetter(character) || (character >= '0' && character <= '9');
}

size_t CountLeading(std::string_view text, bool (*isWanted)(char)) {
    return static_cast<size_t>(std::ranges::find_if_not(text, isWanted) - text.begin());
}

// Removes everything from a "<" to the next ">" on the same line.
std::string WithoutTags(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::optional<size_t> tagStart;
    for (const char character : text) {
        if (character == '>' && tagStart) {
            plain.resize(*tagStart);
            tagStart.reset();
            continue;
        }
        if (character == '<' && !tagStart) tagStart = plain.size();
        if (character == '\n') tagStart.reset();
        plain += character;
    }
    return plain;
}

// Of the words in parentheses with which the text opens, parentheses included; 0 if it opens otherwise.
size_t LengthOfParenthesis(std::string_view text) {
    if (!text.starts_with('(')) return 0;
    const size_t words = CountLeading(text.substr(1), [](char next) { return next == ' ' || IsLetterOrDigit(next); });
    return words > 0 && text.substr(1 + words).starts_with(')') ? words + 2 : 0;
}

// The opening word, each parenthesis of words after it, and all from the next letter or digit onwards.
std::vector<std::string_view> SplitIntoPieces(std::string_view text) {
    std::vector<std::string_view> pieces;
    if (const size_t length = CountLeading(text, IsLetter)) {
        pieces.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    while (!text.empty() && !IsLetterOrDigit(text.front())) {
        const size_t length = LengthOfParenthesis(text);
        if (length > 0) pieces.push_back(text.substr(0, length));
        text.remove_prefix(std::max<size_t>(length, 1));
    }
    if (!text.empty()) pieces.push_back(text);
    return pieces;
}

void OnLogMessageRecevied(LogLevel writtenLevel, std::string_view condition, std::string_view stackTrace) {
    auto [level, scope, message] = ParseLog(condition, writtenLevel);
    LogEntriesQueue().Push({level, scope, std::move(message), std::string(stackTrace), Clock::LocalNow()},
                           EngineLog::OutsideCause::Address());
}

}  // namespace

void Attach() {
    static const EngineLog::Listener listener(OnLogMessageRecevied);
}

void SetShowHeadsets(const IShowHeadsets* headsets) {
    LogEntriesQueue().SetShowHeadsets(headsets);
}

std::optional<LogEntry> GetLogEntry() {
    return LogEntriesQueue().Pop();
}

ParsedLog ParseLog(std::string_view condition, LogLevel writtenLevel) {
    const std::string plain = WithoutTags(condition);
    const std::vector<std::string_view> pieces = SplitIntoPieces(plain);
    if (pieces.size() == 3) {
        const LogLevel level = StringExtensions::ToEnum(pieces[0], LogLevel{});
        // The middle piece is always a parenthesis.
        const LogScope scope = StringExtensions::ToEnum(pieces[1].substr(1, pieces[1].size() - 2), LogScope::Unknown);
        if (level != LogLevel::None) return {level, scope, std::string(pieces[2])};
    }
    return {GetLogLevel(writtenLevel), LogScope::Unknown, std::string(condition)};
}

LogLevel GetLogLevel(LogLevel writtenLevel) {
    return writtenLevel == LogLevel::Warning || writtenLevel == LogLevel::Error ? writtenLevel : LogLevel::Info;
}

}  // namespace corvane::ApplicationLogCollector
