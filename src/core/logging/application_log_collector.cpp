#include "core/logging/application_log_collector.h"

#include <deque>
#include <mutex>

#include "core/utilities/enum_utils.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"

namespace corvane::ApplicationLogCollector {
namespace {

class BoundedQueue {
public:
    void Push(LogEntry entry) {
        const std::scoped_lock lock(mutex);
        bytes += SizeOf(entry);
        entries.push_back(std::move(entry));
        while (entries.size() > MaxQueuedEntries || (bytes > MaxQueuedBytes && entries.size() > 1)) {
            TakeOldest();
            ++dropped;
        }
    }

    std::optional<LogEntry> Pop() {
        const std::scoped_lock lock(mutex);
        if (entries.empty()) return std::nullopt;
        if (dropped == 0) return TakeOldest();
        const std::string message =
            Format("ApplicationLogCollector: {0} log entries were dropped", std::exchange(dropped, 0));
        return LogEntry{LogLevel::Warning, LogScope::System, message, "", entries.front().DateTime};
    }

private:
    static size_t SizeOf(const LogEntry& entry) { return entry.Message.size() + entry.StackTrace.size(); }

    LogEntry TakeOldest() {
        LogEntry entry = std::move(entries.front());
        entries.pop_front();
        bytes -= SizeOf(entry);
        return entry;
    }

    std::mutex mutex;
    std::deque<LogEntry> entries;
    size_t bytes = 0;
    size_t dropped = 0;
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
    LogEntriesQueue().Push({level, scope, std::move(message), std::string(stackTrace), Clock::LocalNow()});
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
