#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/tasks/task.h"
#include "support/log_capture.h"

namespace corvane {

using namespace std::chrono_literals;

// Steps the current engine: time passes only when the test says so.
class SteppedTest : public testing::Test {
protected:
    void Frames(int count = 1);
    // As many frames as fill that time.
    void Advance(Seconds duration);

    // Runs frames until the condition holds: for work on other threads and sockets. Each frame advances the clock by
    // the step and takes a millisecond of real time. False after a minute of real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds step = 1ms);

    template <class T>
    T Await(Task<T> task, Seconds step = 1ms) {
        if (!RunUntil([&] { return task.IsDone(); }, step)) throw std::runtime_error("The task did not finish");
        return task.Result();
    }

    LogCapture log;
    ManualTime time;
};

// A stepped engine of the test's own. Lifetime() lasts as long as the test.
class EngineTest : public SteppedTest, public LifetimeOwner {
protected:
    ~EngineTest() override { EndLifetime(); }

    // Destroys the scene while the members of derived fixtures are still there.
    void TearDown() override;

    SceneObject& Root() { return engine.Scene().Root(); }

    Engine engine;
};

}  // namespace corvane
