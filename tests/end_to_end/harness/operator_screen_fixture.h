// The real control application inside the test's process, in a window on a virtual display, for tests that use its
// screen. Headsets run beside it as processes: `floor.StartHeadset()`. A warning from Qt or QML, or a text that is
// missing, fails the test.
#pragma once

#include <gmock/gmock.h>

#include "apps/shared/application_display.h"
#include "driver/screen_driver.h"
#include "end_to_end/harness/show_floor.h"
#include "engine/graphics/texture.h"
#include "support/log_capture.h"

namespace corvane {

using namespace std::chrono_literals;

class OperatorScreenTest : public testing::Test {
protected:
    explicit OperatorScreenTest(Content content = Content::SampleShow) : floor(content) {}

    void TearDown() override;

    // Starts the application, ending an earlier run first. Its loading screen is up when this returns.
    void Launch();
    // Launches, waits until the loading screen has gone and dismisses the notice that follows.
    void Start();
    void Stop();

    // Starts a headset, flags it for connecting as the operator would, and waits until it is connected.
    std::unique_ptr<RunningApp> ConnectHeadset(int number = 1);
    // The same for one that knows the room's anchor, and so shows the vehicle.
    std::unique_ptr<RunningApp> ConnectAnchoredHeadset(int number = 1);

    // Waits for a condition that is costly to look at. The tablet keeps running between the looks.
    [[nodiscard]] bool Soon(const std::function<bool()>& condition);

    // What a wearer sees once the notice about the content has gone and nothing moves.
    std::shared_ptr<Texture> StillViewOf(RunningApp& headset);

    bool IsScreenKeptAwake();

    // Saves screenshots/<name>.png in the build folder, and fails the test if a text is cut short.
    void Screenshot(const std::string& name);

    LogCapture log;
    QtWarnings warnings;
    ShowFloor floor;
    std::optional<Application> app;
    std::optional<ApplicationDisplay> display;
    std::optional<ScreenDriver> screen;
};

}  // namespace corvane
