/*
 * Formats an entry for the log file, and compares and hashes entries by what they say rather than
 * when they were logged.
 */
#include "core/logging/log_entry.h"

#include "engine/text/format.h"

namespace corvane {
std::string LogEntry::FormattedMessage() const {
    return Format("{0} [{1}] ({2}): {3}", DateTime.ToString("HH:mm:ss"), LogLevel, LogScope, Message);
}

bool LogEntry::operator==(const LogEntry& other) const {
    return LogLevel == other.LogLevel && LogScope == other.LogScope && Message == other.Message &&
           StackTrace == other.StackTrace;
}

}  // namespace corvane

// Leaves out the time, as operator== does: equal entries must have equal hashes, or a hashed
// container would keep repeats apart.
size_t std::hash<corvane::LogEntry>::operator()(const corvane::LogEntry& entry) const {
    constexpr size_t Multiplier = 31;
    size_t result = std::hash<std::string>()(entry.Message);
    result = result * Multiplier + std::hash<std::string>()(entry.StackTrace);
    result = result * Multiplier + static_cast<size_t>(entry.LogLevel);
    return result * Multiplier + static_cast<size_t>(entry.LogScope);
}
