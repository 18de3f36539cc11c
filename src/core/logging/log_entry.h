// One message of the log, as the log files, the log views and the show protocol carry it.
#pragma once

#include <string>
#include <tuple>

#include "core/logging/log_level.h"
#include "engine/time/date_time.h"

namespace corvane {

// The text on one line: a line break is written as \n, and other control characters as escapes too. Log messages
// carry text from headsets and from the network, and none of it may start a line that passes for an entry of its own.
std::string PrintableLine(std::string_view text);

struct LogEntry {
    corvane::LogLevel LogLevel{};
    corvane::LogScope LogScope{};
    std::string Message;
    std::string StackTrace;
    corvane::DateTime DateTime;  // Local.

    // The entry's line in a log file.
    std::string FormattedMessage() const;
    // The message as the log views show it.
    std::string PrintableMessage() const { return PrintableLine(Message); }

    // Ignores the time, so that the views can collapse repeats.
    bool operator==(const LogEntry& other) const;

    static auto Fields(auto& self) {
        return std::tie(self.LogLevel, self.LogScope, self.Message, self.StackTrace, self.DateTime);
    }
};

}  // namespace corvane

template <>
struct std::hash<corvane::LogEntry> {
    size_t operator()(const corvane::LogEntry& entry) const;
};
