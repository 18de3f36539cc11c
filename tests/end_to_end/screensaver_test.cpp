#include "end_to_end/harness/operator_screen_fixture.h"
#include "engine/cameras/sequencer_camera.h"
#include "engine/scene/scene.h"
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
                "[Screensaver]\nDelay=8\nColorSwitchMode=AllPerLoop\nVehicleSwitchingEnabled=1\n"
                "[Headset]\nHandTrackingEnabled=1\nGesturesEnabled=1\n");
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
    // The authored lap is too long to sit through, and the whole of a large screen too slow to draw.
    screen->Resize(960, 540);
    for (auto& shot : Scene::Current().Root().GetComponentInChildren<SequencerCamera>()->Instructions)
        shot.BlendTime = 0.5s;
    screen->Click("solen/toggle");
    screen->Click("ColorsTabToggle");
    screen->Click("ember-red/colorToggle");
    ASSERT_TRUE(WaitForScreensaver());
    const auto metrics = VehicleMetrics();
    screen->WaitUntilGone("observerToggle");
    screen->Run(2s);
    EXPECT_GT(screen->BoundsOf("vehicleViewer").z, 900);
    EXPECT_FALSE(State().HeadsetState.GesturesEnabled);
    EXPECT_TRUE(screen->WaitUntil([] { return State().VehicleState.ActiveExteriorColorId != "ember-red"; }));
    Screenshot("screensaver");
    app->Device().Commands().Execute({{"command", "battery"}, {"status", "Charging"}});

    ASSERT_TRUE(screen->WaitUntil([] { return State().VehicleState.ActiveVehicleId != "solen"; }));
    screen->Run(1s);
    EXPECT_EQ(VehicleMetrics(), metrics);
    EXPECT_TRUE(screen->WaitUntil([&] { return IsScreenKeptAwake(); }));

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
