#include "core/logging/application_log_collector.h"

#include <deque>
#include <mutex>

#include "core/utilities/enum_utils.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"

namespace corvane::ApplicationLogCollector {
namespace {

// Keeps the order in which entries came, and leaves out those that other devices caused before any of the
// application's own.
class BoundedQueue {
public:
    void Push(LogEntry entry, bool isOutside) {
        const std::scoped_lock lock(mutex);
        bytes += SizeOf(entry);
        (isOutside ? outside : own).push_back({std::move(entry), nextNumber++});
        while (outside.size() > MaxQueuedOutsideEntries) DropOldest(outside, droppedOutside);
        while (own.size() + outside.size() > MaxQueuedEntries || (bytes > MaxQueuedBytes && Size() > 1)) {
            if (!outside.empty()) {
                DropOldest(outside, droppedOutside);
            } else {
                DropOldest(own, droppedOwn);
            }
        }
    }

    std::optional<LogEntry> Pop() {
        const std::scoped_lock lock(mutex);
        if (Size() == 0) return std::nullopt;
        auto& oldest = outside.empty() || (!own.empty() && own.front().Number < outside.front().Number) ? own : outside;
        if (droppedOwn > 0) {
            return Warning(
                Format("ApplicationLogCollector: {0} log entries were dropped", std::exchange(droppedOwn, 0)), oldest);
        }
        if (droppedOutside > 0) {
            return Warning(Format("ApplicationLogCollector: {0} log entries caused by other devices were dropped",
                                  std::exchange(droppedOutside, 0)),
                           oldest);
        }
        return TakeOldest(oldest);
    }

private:
    struct Queued {
        LogEntry Entry;
        std::uint64_t Number = 0;
    };

    static size_t SizeOf(const LogEntry& entry) { return entry.Message.size() + entry.StackTrace.size(); }
    static LogEntry Warning(std::string message, const std::deque<Queued>& next) {
        return LogEntry{LogLevel::Warning, LogScope::System, std::move(message), "", next.front().Entry.DateTime};
    }

    size_t Size() const { return own.size() + outside.size(); }

    LogEntry TakeOldest(std::deque<Queued>& entries) {
        LogEntry entry = std::move(entries.front().Entry);
        entries.pop_front();
        bytes -= SizeOf(entry);
        return entry;
    }

    void DropOldest(std::deque<Queued>& entries, size_t& dropped) {
        TakeOldest(entries);
        ++dropped;
    }

    std::mutex mutex;
    std::deque<Queued> own;
    std::deque<Queued> outside;
    std::uint64_t nextNumber = 0;
    size_t bytes = 0;
    size_t droppedOwn = 0;
    size_t droppedOutside = 0;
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
                           EngineLog::OutsideCause::IsActive());
}

}  // namespace

void Attach() {
    static const EngineLog::Listener listener(OnLogMessageRecevied);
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
