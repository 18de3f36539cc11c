// The log lines that other devices cause, such as one for each request they send. Each address has a budget of them,
// far above what a headset of the show causes, so that a flood neither hides the application's own lines nor fills
// the log: what goes beyond it is told in one line with a count. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

#include "core/logging/log_budget.h"
#include "engine/log/engine_log.h"

namespace corvane::OutsideLog {

// A headset's cold sync asks for a few hundred files at once, and its discovery asks every 3 s.
inline constexpr LogBudget::Limits AddressLimits{.Burst = 2000, .PerSecond = 5};
// Far beyond any path of the show's content.
inline constexpr std::size_t MaxQuotedBytes = 1024;

// Whether the address may have one more line; tells its left-out lines first, when that is due.
bool Admit(std::string_view address);
// Tells the left-out lines of addresses that have gone quiet. The dispatcher calls it at every frame.
void TellLeftOut();

// Writes what `log` logs as caused by the device at that address, if its budget admits it.
template <class Log>
void Write(std::string_view address, Log&& log) {
    if (!Admit(address)) return;
    const EngineLog::OutsideCause cause(address);
    log();
}

// Text of another device, whole up to MaxQuotedBytes; beyond that it is cut, and the cut is marked.
std::string Quoted(std::string_view text);
// The address of an end point written "address:port" or "[address]:port".
std::string_view AddressOf(std::string_view endPoint);

}  // namespace corvane::OutsideLog
