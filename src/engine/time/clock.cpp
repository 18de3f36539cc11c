/*
 * Takes frame times from the engine, and real and UTC time from the machine's clocks or, while a
 * ManualTime exists, from the atomics that it writes. The wall clock offset is added on top in
 * both cases.
 */
#include "engine/time/clock.h"

#include <atomic>

#include "engine/engine.h"
#include "engine/time/wall_clock.h"

namespace corvane {
namespace {

std::atomic<bool> isManual = false;
std::atomic<double> manualSeconds = 0;
std::atomic<std::int64_t> manualUtcTicksAtZero = 0;
std::atomic<TimeSpan> wallClockOffset = TimeSpan::zero();

TimeSpan ManualElapsed() {
    return std::chrono::round<TimeSpan>(Seconds(manualSeconds));
}

DateTime MachineUtcNow() {
    if (isManual) return DateTime::FromTicks(manualUtcTicksAtZero, DateTimeKind::Utc) + ManualElapsed();
    return DateTime::FromUnixMillis(0) +
           std::chrono::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch());
}

}  // namespace

Seconds Clock::FrameTime() {
    return Engine::Current().Frame().Time;
}

Seconds Clock::DeltaTime() {
    return Engine::Current().Frame().Delta;
}

std::uint64_t Clock::FrameCount() {
    return Engine::Current().Frame().Count;
}

Seconds Clock::RealTime() {
    return isManual ? Seconds(manualSeconds) : Seconds(std::chrono::steady_clock::now().time_since_epoch());
}

DateTime Clock::UtcNow() {
    return MachineUtcNow() + wallClockOffset.load();
}

void Clock::SetWallClockOffset(TimeSpan offset) {
    wallClockOffset = offset;
}

DateTime Clock::LocalNow() {
    return UtcNow().ToLocalTime();
}

ManualTime::ManualTime(DateTime utcNow) {
    // Seconds must be zero before SetUtcNow, which subtracts them, and the switch comes last so
    // that no thread reads manual time half set.
    manualSeconds = 0;
    SetUtcNow(utcNow);
    isManual = true;
}

ManualTime::~ManualTime() {
    isManual = false;
}

void ManualTime::Advance(Seconds duration) {
    manualSeconds += duration.count();
}

void ManualTime::SetUtcNow(DateTime utcNow) {
    // Stores the UTC time of manual second zero: 10:01:30 set after 90 s is kept as 10:00:00, and
    // later advances add to that.
    manualUtcTicksAtZero = utcNow.ToUniversalTime().Ticks() - ManualElapsed().count();
}

}  // namespace corvane
