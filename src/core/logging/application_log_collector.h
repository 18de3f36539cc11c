// Turns every message of the engine's log into a LogEntry, and queues it until a consumer on the frame loop takes it.
// Safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/logging/log_entry.h"
#include "engine/log/engine_log.h"
#include "engine/time/seconds.h"

namespace corvane::ApplicationLogCollector {

// Should nobody take entries, the oldest make way beyond either limit, and a warning entry tells how many. Entries
// stand in three ranks: the application's own, those that the show's headsets caused, and those of strangers. A rank
// is taken from only while those above it are empty, and strangers' make way first, then the headsets', each beyond a
// share of their own (several minutes of frames), so that no flood costs a line of a higher rank or delays it. Among
// the headsets, the remembered ones take turns with all devices that only identified themselves together, and those
// make way first.
inline constexpr size_t MaxQueuedEntries = 100'000;
inline constexpr size_t MaxQueuedStrangerEntries = 20'000;
inline constexpr size_t MaxQueuedHeadsetEntries = 20'000;
inline constexpr size_t MaxQueuedBytes = 32 * 1024 * 1024;
// Entries that other devices cause and that had to be dropped are told at most this often while they go on.
inline constexpr Seconds DroppedOutsideInterval = Seconds(5);
// More lines than a headset causes when it connects: a device that has just become one of the show's headsets writes
// those after the known headsets' lines.
inline constexpr std::uint64_t NewcomerTurns = 8;

// Tells which addresses are the application's own and which the show's headsets. Without one, every other device is a
// stranger.
class IShowHeadsets {
public:
    virtual ~IShowHeadsets() = default;
    // From any thread. What the application's own addresses cause, as its own fetches from itself, is its own.
    virtual bool IsOwn(std::string_view address) const = 0;
    virtual bool IsShowHeadset(std::string_view address) const = 0;
    // One that the operator's flag remembered at this address: it takes turns with all the others together.
    virtual bool IsRemembered(std::string_view address) const = 0;
    // Changes whenever an answer may have changed.
    virtual std::uint64_t Version() const = 0;
};

// The one that tells from now on; nullptr for none. It must stay until it is replaced.
void SetShowHeadsets(const IShowHeadsets* headsets);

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
