/*
 * Drives the engine frame by frame on a manual clock, and empties the scene after a test.
 */
#include "support/engine_fixture.h"

#include <cmath>
#include <thread>

namespace corvane {

// The loop relies on Destroy taking the child out of the list.
void EngineTest::TearDown() {
    while (!Root().Children().empty()) Root().Children().back()->Destroy();
    EndLifetime();
}

void SteppedTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        time.Advance(Engine::FramePeriod);
        Engine::Current().RunFrame();
    }
}

void SteppedTest::Advance(Seconds duration) {
    // Two and a half periods make three frames; the tolerance keeps rounding errors from adding a
    // frame to an exact multiple.
    Frames(static_cast<int>(std::ceil((duration - TimeTolerance) / Engine::FramePeriod)));
}

bool SteppedTest::RunUntil(const std::function<bool()>& condition, Seconds step) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        time.Advance(step);
        Engine::Current().RunFrame();
    }
    return true;
}

}  // namespace corvane
