/*
 * Checks that the screensaver takes over the show and hands it back as the operator left it. The
 * fixture makes the operator's choices and keeps them as one line of text in operators; after a
 * run, Settings must give that line again. The services act on the shared state through requests,
 * while the tests move time, touch the screen and play the loader that reports a vehicle as
 * spawned. The last test covers the service that keeps the screen awake.
 */
#include "engine/input/input.h"
#include "engine/text/format.h"
#include "presentation/stage_fixture.h"
#include "presentation/viewer/vehicle_cinematic_camera_controller.h"
#include "services/screensaver/screen_sleep_timeout_service.h"
#include "services/screensaver/screensaver_service.h"
#include "services/triggers/server_trigger_service.h"
#include "services/vehicle/vehicle_service.h"
#include "state/actions/network_client_info_list_state_actions.h"

namespace corvane {
namespace {

// Every vehicle comes in blue unless one keeps the colour it has, and blue is not its first colour.
SharedList<DomainSettings> BlueByDefault() {
    std::vector<VehicleSettings> vehicles;
    for (const char* id : {"a", "b", "c"}) {
        vehicles.push_back(MakeVehicle(id));
        vehicles.back().VehicleDefaultExteriorColors = {{"base", "blue"}};
    }
    return {MakeDomain("halden", vehicles)};
}

class ScreensaverTest : public StageTest {
protected:
    ScreensaverTest() : StageTest(BlueByDefault()) {
        auto& sequencer = Root().CreateChild("Cinematic").AddComponent<SequencerCamera>();
        // One instruction of 6 s makes the camera's loop, and with it the screensaver's pace, 6 s
        // long.
        sequencer.Instructions = {{.Hold = 6s}};
        Provide<VehicleCinematicCameraController>(
            sequencer.Object().AddComponent<VehicleCinematicCameraController>(sequencer));
        Provide<ITriggerService>(triggers);
        actions.RequestSetScreensaverDelay(60);
        actions.RequestSetActiveVehicle("b");
        Frames(2);
        // The frames before this let the vehicle take its default blue, so red is a choice that
        // would be lost if the vehicle alone were restored.
        actions.RequestSetVehicleExteriorColor("red");
        actions.RequestHeadsetSetGesturesEnabled(true);
        actions.RequestSetServerTriggerVisualizationEnabled(true);
        Frames();
        triggers.CallTrigger("door");
        operators = Settings();
    }

    void Touch(Seconds wait) {
        Input::TouchDown(0, {1, 1});
        Frames();
        Input::TouchUp(0);
        Advance(wait);
    }

    void StartNow(Seconds wait) {
        actions.RequestSetScreensaverModeEnabled(true);
        Advance(wait);
    }

    // As the vehicle's loader would report it.
    void Spawn() {
        for (const auto state : {SpawnableAnimationState::Spawning, SpawnableAnimationState::Spawned}) {
            actions.RequestSetVehicleSpawningState(state);
            Advance(0.6s);
        }
    }

    static std::string Showing() {
        return Format("{0} {1}", State().VehicleState.ActiveVehicleId, State().VehicleState.ActiveExteriorColorId);
    }

    static std::string Settings() {
        const auto& state = State();
        const auto* door = state.TriggerState.AvailableHeroTriggers.Find("door");
        return Format("{0} door={1} full={2} menu={3} canvas={4} spots={5} gestures={6} {7}", Showing(),
                      door && door->Active, state.UiState.FullScreenVehicleViewerEnabled,
                      state.UiState.DisplayObserverMenu, state.VehicleState.TabletInfoCanvasType,
                      state.TriggerState.AreServerTriggersVisible, state.HeadsetState.GesturesEnabled,
                      state.UiState.CameraViewMode.ViewMode);
    }

    VehicleService vehicles{actions, content};
    ServerTriggerService triggers{actions, content};
    ScreensaverService screensaver;
    std::string operators;
};

TEST_F(ScreensaverTest, TakesOverAfterTheLastTouchAndGivesEverythingBackAtTheNext) {
    Advance(70s);
    // The 70 s before the touch do not count: 59 s after it nothing has changed, and at 60.5 s the
    // screensaver is on.
    Touch(59s);
    EXPECT_EQ(Settings(), operators);
    Advance(1.5s);
    EXPECT_EQ(Settings(), "b red door=True full=True menu=False canvas=None spots=False gestures=False Cinematic");
    // This touch comes about half a second after the start and is ignored; the next one, a second
    // later, ends the run.
    Touch(1s);
    EXPECT_TRUE(State().UiState.ScreensaverModeEnabled) << "a touch just as it starts is ignored";

    Touch(1s);
    EXPECT_EQ(Settings(), operators);
    EXPECT_FALSE(State().UiState.ScreensaverModeEnabled);
    Advance(60s);
    EXPECT_TRUE(State().UiState.ScreensaverModeEnabled);
}

TEST_F(ScreensaverTest, CyclesAsSetAtThePaceOfTheCamera) {
    using enum ScreensaverColorSwitchMode;
    // The looks fall at 1, 5, 9, 13, 17 and 21 s, which is in loops 1, 1, 2, 3, 3 and 4. Never
    // keeps red and changes the vehicle with the loop. OncePerLoop gives white, red and blue a
    // loop each before the next vehicle. AllPerLoop gives each colour 2 s, so the look at 9 s, 3 s
    // into the second loop, finds c in red.
    const std::pair<ScreensaverColorSwitchMode, std::string> everyFourSeconds[] = {
        {Never, "b red, b red, c red, a red, a red, b red, "},
        {OncePerLoop, "b white, b white, b red, b blue, b blue, c white, "},
        {AllPerLoop, "b white, b blue, c red, a white, a blue, b red, "},
    };
    actions.RequestSetScreensaverVehicleSwitchingEnabled(true);
    for (const auto& [mode, expected] : everyFourSeconds) {
        actions.RequestSetScreensaverColorSwitchMode(mode);
        StartNow(1s);
        std::string seen;
        for (int look = 0; look < 6; ++look, Advance(4s)) seen += Showing() + ", ";
        EXPECT_EQ(seen, expected);

        triggers.CallTrigger("door");
        Touch(0.1s);
        // Another vehicle is showing when the touch comes, so b has to be reported as spawned
        // before the rest is given back.
        Spawn();
        actions.RequestSetScreensaverModeEnabled(false);
        EXPECT_EQ(Showing(), "b red");
        if (mode == Never) EXPECT_EQ(Settings(), operators);
    }
}

// The metrics would count it as a guest's choice.
TEST_F(ScreensaverTest, TheColourIsBackBeforeItEnds) {
    actions.RequestSetScreensaverColorSwitchMode(ScreensaverColorSwitchMode::AllPerLoop);
    StartNow(1s);
    ASSERT_EQ(Showing(), "b white");
    // Notes, at the moment the colour turns red again, whether the screensaver is still on. The
    // run has reached white by now, so the return to red is a change that the stream reports.
    const auto& wasOn = Record(Observe(&VeloraState::VehicleState, &VehicleState::ActiveExteriorColorId)
                                   .Where([](const NullableString& colorId) { return colorId == "red"; })
                                   .Select([](const auto&) { return State().UiState.ScreensaverModeEnabled; }));
    Touch(1s);
    EXPECT_THAT(wasOn, testing::ElementsAre(true));
    EXPECT_FALSE(State().UiState.ScreensaverModeEnabled);
}

TEST_F(ScreensaverTest, ATestRunIsNotIdleness) {
    actions.RequestSetUiViewMode(ViewModus::TestRun);
    // 70 s are more than the delay of 60, so outside a test run the screensaver would have
    // started.
    Touch(70s);
    EXPECT_FALSE(State().UiState.ScreensaverModeEnabled);
    actions.RequestSetUiViewMode({});
    Advance(60s);
    EXPECT_TRUE(State().UiState.ScreensaverModeEnabled);
}

TEST_F(ScreensaverTest, NeverTakesItsOwnSettingsForTheOperators) {
    actions.RequestSetScreensaverVehicleSwitchingEnabled(true);
    Touch(30s);
    // After 46 s, more than seven loops, another vehicle is on show, and no Spawn follows the
    // touch that asks for b.
    StartNow(46s);
    Touch(1s);
    ASSERT_TRUE(State().UiState.FullScreenVehicleViewerEnabled) << "it waits for the vehicle";
    // Full screen is still the screensaver's own setting here. Starting again must not store it as
    // the operator's.
    StartNow(1s);
    Touch(1s);
    EXPECT_EQ(Settings(), operators);
}

TEST_F(ScreensaverTest, DoesNotWaitForAVehicleThatWillNotCome) {
    actions.RequestSetScreensaverVehicleSwitchingEnabled(true);
    actions.RequestSetAllVehicleInfos({.VehicleInfos = {{"b"}}});
    StartNow(7s);
    Touch(0.1s);
    // After a failed load no spawning will be reported, so the settings have to come back without
    // it.
    actions.RequestSetVehicleLoadingState("b", AssetLoadingState::Failed);
    Advance(1s);
    EXPECT_EQ(Settings(), operators);

    actions.RequestSetActiveVehicle("");
    StartNow(7s);
    EXPECT_EQ(State().VehicleState.ActiveVehicleId, "b");
    // The operator had no vehicle active, so there is none to wait for and the empty id returns
    // within the second.
    Touch(1s);
    EXPECT_EQ(State().VehicleState.ActiveVehicleId, "");
    EXPECT_FALSE(State().UiState.FullScreenVehicleViewerEnabled);

    actions.RequestSetDomains({});
    Frames();
    // With no domain there is no vehicle to cycle through, and three loops must pass without an
    // error.
    StartNow(20s);
    EXPECT_EQ(State().VehicleState.ActiveVehicleId, "");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(ScreensaverTest, TheScreenStaysAwakeForAnUpdateAndForTheLoopOnMainsPower) {
    const ScreenSleepTimeoutService sleep;
    const auto command = [&](const Json& request) { return device->Commands().Execute(request); };
    const auto isAwakeAfter = [&](Seconds wait) {
        Advance(wait);
        return command({{"command", "status"}}).dump().find("NeverSleep") != std::string::npos;
    };

    actions.RequestSetCameraViewMode(ViewMode::Cinematic, std::nullopt);
    EXPECT_FALSE(isAwakeAfter(1s));
    // The cinematic view has not kept the screen awake on battery; power has to be added.
    command({{"command", "battery"}, {"status", "Charging"}});
    EXPECT_TRUE(isAwakeAfter(20s));
    actions.RequestSetCameraViewMode(ViewMode::Orbit, std::nullopt);
    EXPECT_FALSE(isAwakeAfter(1s));

    // The view is Orbit by now, which lets the screen sleep even while charging. The export alone
    // keeps it awake, and a failed update no longer does.
    for (const auto status : {UpdateStatus::ExportingApk, UpdateStatus::Failed}) {
        OrinRedux::Dispatch(
            NetworkClientInfoListStateActions::SetClientInfoList({{.ClientId = "h", .UpdateStatus = status}}));
        EXPECT_EQ(isAwakeAfter(1s), status == UpdateStatus::ExportingApk);
    }
}

}  // namespace
}  // namespace corvane
