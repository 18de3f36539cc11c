/*
 * Keeps the entries in order of arrival and, beside them, one row per distinct entry with its
 * count. Add lets DropOldest trim from the front until both limits hold, though a single oversized
 * entry stays.
 */
#include "views/logs/log_history.h"

namespace corvane {
namespace {

std::size_t SizeOf(const LogEntry& entry) {
    return entry.Message.size() + entry.StackTrace.size();
}

}  // namespace

void LogHistory::Add(LogEntry entry) {
    bytes += SizeOf(entry);
    const auto& row = logEntries.emplace_back(std::make_shared<const LogEntry>(std::move(entry)));
    const auto [unique, isNew] = uniqueRows.try_emplace(*row.Entry);
    if (isNew) unique->second = uniqueLogEntries.insert(uniqueLogEntries.end(), row);
    ++unique->second->Count;

    while (logEntries.size() > MaxEntries || (bytes > MaxBytes && logEntries.size() > 1)) DropOldest();
}

void LogHistory::Clear() {
    uniqueRows.clear();
    uniqueLogEntries.clear();
    logEntries.clear();
    bytes = 0;
}

void LogHistory::DropOldest() {
    const LogEntry& oldest = *logEntries.front().Entry;
    bytes -= SizeOf(oldest);
    const auto unique = uniqueRows.find(oldest);
    if (const auto row = unique->second; --row->Count == 0) {
        // The key refers to an entry that the unique row may be the last to own, so the key goes
        // first.
        uniqueRows.erase(unique);
        uniqueLogEntries.erase(row);
    }
    logEntries.pop_front();
}

}  // namespace corvane
