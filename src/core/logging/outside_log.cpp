/*
 * Limits the log lines that other devices cause, with one budget per address shared by the whole
 * process, and prepares their text and addresses for the log. Admit and the public TellLeftOut
 * both report refused lines through the private TellLeftOut, which logs directly and so spends
 * none of the address's budget.
 */
#include "core/logging/outside_log.h"

#include "core/logging/debug_console.h"
#include "engine/time/clock.h"

namespace corvane::OutsideLog {
namespace {

// Never destroyed, because threads and static destructors may log to the very end.
LogBudget& Budget() {
    static auto* budget = new LogBudget(AddressLimits);
    return *budget;
}

void TellLeftOut(std::string_view address, std::uint64_t count) {
    const EngineLog::OutsideCause cause(address);
    DebugConsole::LogWarning(LogScope::Networking, Format("Left out {0} log lines caused by {1}", count, address));
}

}  // namespace

bool Admit(std::string_view address) {
    const LogBudget::Verdict verdict = Budget().Take(address, Clock::RealTime());
    if (verdict.LeftOut > 0) TellLeftOut(address, verdict.LeftOut);
    return verdict.IsAdmitted;
}

void TellLeftOut() {
    for (const auto& [address, count] : Budget().TakeOverdue(Clock::RealTime())) TellLeftOut(address, count);
}

// The cut steps back over UTF-8 continuation bytes. If a three-byte character starts at byte 1023,
// the cut moves from 1024 to 1023 and drops it whole.
std::string Quoted(std::string_view text) {
    if (text.size() <= MaxQuotedBytes) return std::string(text);
    std::size_t end = MaxQuotedBytes;
    // Never within a character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return Format("{0}... (cut, {1} bytes in all)", text.substr(0, end), text.size());
}

// Returns a view into the argument, which must outlive it. "host:80" gives "host" and "[::1]:80"
// gives "::1"; an unclosed bracket leaves the text whole.
std::string_view AddressOf(std::string_view endPoint) {
    if (endPoint.starts_with('[')) {
        const auto close = endPoint.find(']');
        return close == std::string_view::npos ? endPoint : endPoint.substr(1, close - 1);
    }
    const auto colon = endPoint.find(':');
    // More than one colon: an address of IPv6 without a port.
    if (colon == std::string_view::npos || endPoint.find(':', colon + 1) != std::string_view::npos) return endPoint;
    return endPoint.substr(0, colon);
}

}  // namespace corvane::OutsideLog
