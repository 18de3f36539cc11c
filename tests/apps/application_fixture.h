// A whole application inside the test's process, without windows and with a clock that the test steps.
#pragma once

#include <gmock/gmock.h>

#include "apps/bare_package.h"
#include "apps/shared/application.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace corvane {

using namespace std::chrono_literals;

class ApplicationTest : public testing::Test {
protected:
    // Lays out a device with a bare package, which the test may change before it calls Start.
    ApplicationTest();

    // Starts the application, ending an earlier run first, and runs its first frame.
    void Start(const Application::SceneBuilder& buildScene);

    void Frames(int count = 1);
    void Advance(Seconds duration);
    // Runs frames until the condition holds, each taking `step` on the clock. False after a minute of real time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, Seconds step = 1ms);

    LogCapture log;
    ManualTime time;
    TempFolder deviceFolder;
    std::optional<Application> app;
};

}  // namespace corvane
