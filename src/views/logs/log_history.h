// The recent log of one device, in full and with repeats collapsed. It is bounded: the oldest entries make way for new
// ones, and remain only in the log files.
#pragma once

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>

#include "core/logging/log_entry.h"

namespace corvane {

// One row of a log view. The entry's address identifies the row while rows come and go around it.
struct LogEntryData {
    std::shared_ptr<const LogEntry> Entry;
    // How many entries a collapsed row stands for; 0 in the full list.
    int Count = 0;
};

class LogHistory final {
public:
    static constexpr std::size_t MaxEntries = 5000;
    static constexpr std::size_t MaxBytes = 4 << 20;

    LogHistory() = default;
    LogHistory(const LogHistory&) = delete;
    LogHistory& operator=(const LogHistory&) = delete;

    void Add(LogEntry entry);
    void Clear();

    // Both in order of (first) arrival.
    const std::deque<LogEntryData>& LogEntries() const { return logEntries; }
    const std::list<LogEntryData>& UniqueLogEntries() const { return uniqueLogEntries; }

private:
    void DropOldest();

    std::deque<LogEntryData> logEntries;
    std::list<LogEntryData> uniqueLogEntries;
    // A key refers to the entry of the row that it leads to.
    std::unordered_map<std::reference_wrapper<const LogEntry>, std::list<LogEntryData>::iterator, std::hash<LogEntry>,
                       std::equal_to<LogEntry>>
        uniqueRows;
    std::size_t bytes = 0;
};

}  // namespace corvane
