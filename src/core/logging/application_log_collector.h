// Turns every message of the engine's log into a LogEntry, and queues it until a consumer on the frame loop takes it.
// Safe on any thread.
#pragma once

#include <optional>
#include <string_view>

#include "core/logging/log_entry.h"
#include "engine/log/engine_log.h"

namespace corvane::ApplicationLogCollector {

// Should nobody take entries, the oldest make way beyond either limit, and a warning entry tells how many. Those that
// other devices caused make way first, and beyond a share of their own (several minutes of frames), so that a flood of
// them never costs a line of the application's own and delays it only so long.
inline constexpr size_t MaxQueuedEntries = 100'000;
inline constexpr size_t MaxQueuedOutsideEntries = 20'000;
inline constexpr size_t MaxQueuedBytes = 32 * 1024 * 1024;

struct ParsedLog {
    LogLevel Level{};
    LogScope Scope{};
    std::string Message;
};

// Starts collecting, for the rest of the process's life. Further calls do nothing.
void Attach();

// The oldest entry. Each is handed out once.
std::optional<LogEntry> GetLogEntry();

// Reads back a line of DebugConsole. Any other text keeps its wording, with the scope Unknown and the GetLogLevel of
// the level it was written at.
ParsedLog ParseLog(std::string_view condition, LogLevel writtenLevel);
// Warning and Error; any other level reads as Info, the plain message of the engine's log.
LogLevel GetLogLevel(LogLevel writtenLevel);

}  // namespace corvane::ApplicationLogCollector
