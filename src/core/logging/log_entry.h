// One message of the log, as the log files, the log views and the show protocol carry it.
#pragma once

#include <string>
#include <tuple>

#include "engine/log/log_level.h"
#include "engine/text/printable_line.h"
#include "engine/time/date_time.h"

namespace corvane {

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
