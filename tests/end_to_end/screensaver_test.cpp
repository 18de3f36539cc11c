#include "end_to_end/harness/operator_screen_fixture.h"
#include "engine/graphics/camera.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

const VeloraState& State() {
    return OrinRedux::State();
}

class ScreensaverOnScreenTest : public OperatorScreenTest {
protected:
    // The delay of a few seconds is none that the view offers, but a stored one holds all the same.
    ScreensaverOnScreenTest() {
        PutFile(floor.Control() / "persistent/config.ini",
                "[Screensaver]\nDelay=8\nColorSwitchMode=AllPerLoop\nVehicleSwitchingEnabled=True\n"
                "[Headset]\nHandTrackingEnabled=True\nGesturesEnabled=True\n");
    }

    std::string VehicleMetrics() {
        std::string lines;
        std::error_code absent;
        for (const auto& file : std::filesystem::directory_iterator(floor.Control() / "persistent/Metrics", absent)) {
            std::istringstream content(ContentOf(file));
            for (std::string line; std::getline(content, line);)
                lines += line.find(";Vehicle") != line.npos ? line + "\n" : "";
        }
        return lines;
    }

    [[nodiscard]] bool WaitForScreensaver() {
        return screen->WaitUntil([] { return State().UiState.CameraViewMode.ViewMode == ViewMode::Cinematic; });
    }
};

TEST_F(ScreensaverOnScreenTest, CyclesUnattendedAndATouchOrARestartBringsTheOperatorsShowBack) {
    Start();
    screen->Click("solen/toggle");
    screen->Click("ColorsTabToggle");
    screen->Click("ember-red/colorToggle");
    ASSERT_TRUE(WaitForScreensaver());
    const auto metrics = VehicleMetrics();
    screen->WaitUntilGone("observerToggle");
    screen->Run(2s);
    EXPECT_GT(screen->BoundsOf("vehicleViewer").z, 1800);
    EXPECT_FALSE(State().HeadsetState.GesturesEnabled);
    EXPECT_NE(State().VehicleState.ActiveExteriorColorId, "ember-red");
    Screenshot("screensaver");

    // A lap takes too long to sit through at the pace of a virtual display.
    Camera::Main()->TargetTexture->Resize(64, 34);
    ASSERT_TRUE(screen->WaitUntil([] { return State().VehicleState.ActiveVehicleId == "torvik"; }));
    screen->Run(2s);
    EXPECT_EQ(VehicleMetrics(), metrics);

    screen->Click("touchGesturesDetector");
    ASSERT_TRUE(screen->WaitUntil([] { return State().HeadsetState.GesturesEnabled; }));
    EXPECT_EQ(State().VehicleState.ActiveVehicleId, "solen");
    EXPECT_EQ(State().VehicleState.ActiveExteriorColorId, "ember-red");
    screen->WaitFor("observerToggle");
    screen->WaitFor("ember-red/colorToggle");

    ASSERT_TRUE(WaitForScreensaver());
    screen->Run(1s);
    Launch();
    EXPECT_TRUE(State().HeadsetState.GesturesEnabled);
    EXPECT_EQ(State().VehicleState.TabletInfoCanvasType, VehicleInfoCanvasType::Compact);
}

}  // namespace
}  // namespace corvane
