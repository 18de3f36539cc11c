// The one source of time.
#pragma once

#include <cstdint>

#include "engine/time/date_time.h"
#include "engine/time/seconds.h"

namespace corvane {

namespace Clock {

// These stand still during a frame and belong to the frame loop. Frame time is the sum of all frames' deltas, and a
// delta is capped: a stall or a pause does not make time-outs expire and animations jump.
Seconds FrameTime();
Seconds DeltaTime();
std::uint64_t FrameCount();

// These may be read on any thread. Real time never jumps; only differences of it mean something.
Seconds RealTime();
DateTime UtcNow();
DateTime LocalNow();

}  // namespace Clock

// For as long as it exists, time passes only when it is advanced. Create it before the Engine.
class ManualTime final {
public:
    explicit ManualTime(DateTime utcNow = DateTime(2025, 6, 2, 10, 0, 0, DateTimeKind::Utc));
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;
    ~ManualTime();

    void Advance(Seconds duration);
    void SetUtcNow(DateTime utcNow);
};

}  // namespace corvane
