/*
 * Works the views behind the colour and settings tabs with clicks, and checks the outcome in the
 * application's state, on its labels or in pictures. Requests to the action map set up what is not
 * being tested, such as the vehicle or the locale, while the controls under test are clicked. Each
 * test starts the application first and then lets Open bring up a view by its name. Spawning,
 * connecting and synchronising take time, so the tests wait for their result before they go on.
 */
#include "end_to_end/harness/operator_screen_fixture.h"
#include "engine/text/format.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

class OperatorViewsTest : public OperatorScreenTest {
protected:
    static const VeloraState& State() { return OrinRedux::State(); }
    static IActionMap& Actions() { return ServiceLocator::Get<IActionMap>(); }

    // The request only begins the loading, so this returns once the vehicle has spawned and its
    // views have something to act on.
    void StartWithVehicle() {
        Start();
        Actions().RequestSetActiveVehicle("torvik");
        ASSERT_TRUE(screen->WaitUntil(
            [] { return State().VehicleState.VehicleSpawningState == SpawnableAnimationState::Spawned; }));
    }

    // Presses the tab only when the view's button is not shown yet, so changing views within a tab
    // leaves the tab alone. SettingsTab and AudioView lead to SettingsTabToggle and
    // AudioViewButton.
    void Open(const std::string& tab, const std::string& view) {
        if (!screen->IsShown(view + "Button")) screen->Click(tab + "Toggle");
        screen->Click(view + "Button");
    }
};

TEST_F(OperatorViewsTest, PaintsTurnsAndPlacesTheVehicleAndKeepsThePlacement) {
    StartWithVehicle();
    Open("ColorsTab", "VehicleExteriorColorView");
    screen->Click("tabs3");
    screen->Click("lagoon-pearl/colorToggle");
    EXPECT_EQ(State().VehicleState.ActiveExteriorColorId, "lagoon-pearl");
    Screenshot("colours");

    Open("ColorsTab", "VehiclePerspectiveView");
    screen->Click("rotateBottomRightButton");
    // Compares the target angle, which needs no wait for the vehicle to finish turning.
    EXPECT_EQ(State().VehicleState.AutoRotationTargetAngle, 135);

    Open("SettingsTab", "VehicleView");
    for (const auto* button : {"forwardOffsetButton", "rotationNegOffsetButton", "decreaseScaleButton"})
        screen->Click(button);
    screen->WaitForText("102%", "scaleText");

    // Starts again without requesting a vehicle or a placement, so the values below must come from
    // what the first run stored. The turn of ten degrees back from zero is kept as 350.
    Start();
    EXPECT_EQ(State().VehicleState.OriginPosition, Vector3(0, 0, 0.1f));
    EXPECT_EQ(State().VehicleState.OriginRotationY, 350);
    EXPECT_EQ(State().VehicleState.Scale, 102);
}

TEST_F(OperatorViewsTest, ConnectsCalibratesAndRemovesAFreshHeadset) {
    Start();
    Open("SettingsTab", "HeadsetsView");
    Screenshot("no-headsets");
    const auto headset = floor.StartHeadset();
    // The prefix limits each lookup to this headset's card.
    const std::string card = "HeadsetsView/headset-1";
    screen->WaitForText("Available", card);
    screen->Click(card + "/autoConnectButton");
    screen->WaitForText("Connected", card);

    screen->Click(card + "/calibrationGroup");
    screen->Click("DialogBoxWithValue/increaseButton");
    Screenshot("floor-height");
    screen->Click("DialogBoxWithValue/acceptButton");
    screen->WaitForText("Calibration complete", card);

    // The button that connected the headset now releases it, after a confirmation. The headset is
    // still running, so its card goes back to Available and does not vanish.
    screen->Click(card + "/autoConnectButton");
    screen->Click("DialogBox/acceptButton");
    screen->WaitForText("Available", card);
}

TEST_F(OperatorViewsTest, EveryViewFitsInEveryLanguage) {
    StartWithVehicle();
    const auto connected = ConnectHeadset();
    const auto available = floor.StartHeadset(2);
    Actions().RequestHeadsetSetHandTrackingEnabled(true);
    // The size is checked before the first entry is read. Waiting for the synchronisation keeps
    // its progress out of the pictures.
    ASSERT_TRUE(screen->WaitUntil([] {
        const auto& clients = State().NetworkClientInfoListState.NetworkClientInfos;
        return clients.size() == 2 && clients[0].AssetSyncStatus == AssetSyncStatus::Done;
    }));
    Actions().RequestSetClientFirmwareVersion("headset-1", "5.9.0");

    const auto visitAll = [&](std::string_view size) {
        for (const auto& [tab, view] : {std::pair{"ColorsTab", "VehicleExteriorColorView"},
                                        {"ColorsTab", "VehiclePerspectiveView"},
                                        {"SettingsTab", "VehicleView"},
                                        {"SettingsTab", "HeadsetsView"},
                                        {"SettingsTab", "AudioView"},
                                        {"SettingsTab", "ControlsView"}}) {
            Open(tab, view);
            // Loops over a copy, because each request changes the localisation state that the list
            // belongs to.
            for (const auto& locale : std::vector(State().LocalizationState.AvailableLocales)) {
                Actions().RequestSetLocale(locale);
                Screenshot(Format("{0}-{1}-{2}", view, size, locale.LocaleType));
            }
        }
    };
    visitAll("1920");
    // The tightest case: a small tablet at the largest zoom.
    screen->Resize(1280, 800);
    screen->Click("increaseUISizeButton");
    visitAll("1280");
}

}  // namespace
}  // namespace corvane
