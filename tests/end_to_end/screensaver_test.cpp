#include "end_to_end/harness/operator_screen_fixture.h"
#include "end_to_end/harness/pictures.h"
#include "engine/cameras/sequencer_camera.h"
#include "engine/scene/scene.h"
#include "model/triggers/i_trigger_service.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

const VeloraState& State() {
    return OrinRedux::State();
}

constexpr auto Door = "door-front-left";

bool IsDoorOpen() {
    const auto* door = State().TriggerState.AvailableHeroTriggers.Find(Door);
    return door && door->Active;
}

class ScreensaverOnScreenTest : public OperatorScreenTest {
protected:
    // The delay of a few seconds is none that the view offers, but a stored one holds all the same.
    ScreensaverOnScreenTest() {
        PutFile(floor.Control() / "persistent/config.ini",
                "[Screensaver]\nDelay=8\nColorSwitchMode=AllPerLoop\nVehicleSwitchingEnabled=1\n"
                "[Headset]\nHandTrackingEnabled=1\nGesturesEnabled=1\n");
        PutFile(floor.Headset() / "headset.json", R"({"anchors": [{"uuid": "showroom"}]})");
        headset = floor.StartHeadset();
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

    // A wearer who looks at the front left door, and has started meanwhile.
    std::unique_ptr<RunningApp> Wearer() {
        ServiceLocator::Get<IActionMap>().RequestSetClientAutoConnectFlag("headset-1", true);
        const auto isConnected = [] {
            const auto* client = State().NetworkClientInfoListState.GetClient("headset-1");
            return client && client->ConnectionStatus == ConnectionStatus::Connected;
        };
        EXPECT_TRUE(screen->WaitUntil(isConnected));
        headset->Command("head", {{"position", {-3.4, 1.6, 3.0}}, {"yaw", 130}, {"pitch", 12}});
        return std::move(headset);
    }

    [[nodiscard]] bool WaitForScreensaver() {
        return screen->WaitUntil([] { return State().UiState.CameraViewMode.ViewMode == ViewMode::Cinematic; });
    }

    // It boots while the tablet does, since the screensaver's delay is short.
    std::unique_ptr<RunningApp> headset;
};

TEST_F(ScreensaverOnScreenTest, CyclesUnattendedAndATouchOrARestartBringsTheOperatorsShowBack) {
    Start();
    // The authored lap is too long to sit through, and the whole of a large screen too slow to draw.
    screen->Resize(960, 540);
    for (auto& shot : Scene::Current().Root().GetComponentInChildren<SequencerCamera>()->Instructions)
        shot.BlendTime = 0.5s;
    const auto wearer = Wearer();
    screen->Click("solen/toggle");
    screen->Click("ColorsTabToggle");
    screen->Click("ember-red/colorToggle");
    ASSERT_TRUE(screen->WaitUntil([] { return State().TriggerState.AvailableHeroTriggers.Find(Door) != nullptr; }));
    ServiceLocator::Get<ITriggerService>().SetTriggerActive(Door, true);
    ASSERT_TRUE(screen->WaitUntil(IsDoorOpen));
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
    // The door closes meanwhile, as a wearer may close it, while the operator's show has it open.
    ServiceLocator::Get<ITriggerService>().SetTriggerActive(Door, false);
    ASSERT_TRUE(screen->WaitUntil([] { return !IsDoorOpen(); }));
    screen->Run(1s);
    EXPECT_EQ(VehicleMetrics(), metrics);
    EXPECT_TRUE(screen->WaitUntil([&] { return IsScreenKeptAwake(); }));

    screen->Click("touchGesturesDetector");
    ASSERT_TRUE(screen->WaitUntil([] { return State().HeadsetState.GesturesEnabled; }));
    EXPECT_EQ(State().VehicleState.ActiveVehicleId, "solen");
    EXPECT_EQ(State().VehicleState.ActiveExteriorColorId, "ember-red");
    screen->WaitFor("observerToggle");
    screen->WaitFor("ember-red/colorToggle");
    EXPECT_TRUE(screen->WaitUntil(IsDoorOpen));
    // What the screensaver gave back is nobody's choice.
    screen->Run(1s);
    EXPECT_EQ(VehicleMetrics(), metrics);
    // The door stands open on both devices, since closing it changes what each of them shows.
    const auto wearerSees = StillViewOf(*wearer), tabletShows = ViewerPicture();
    ServiceLocator::Get<ITriggerService>().SetTriggerActive(Door, false);
    EXPECT_TRUE(Soon([&] {
        return Difference(*wearerSees, *ViewOf(*wearer)) > 0.002f &&
               Difference(*tabletShows, *ViewerPicture()) > 0.002f;
    }));

    ASSERT_TRUE(WaitForScreensaver());
    screen->Run(1s);
    Launch();
    EXPECT_TRUE(State().HeadsetState.GesturesEnabled);
    EXPECT_EQ(State().VehicleState.TabletInfoCanvasType, VehicleInfoCanvasType::Compact);
}

}  // namespace
}  // namespace corvane
