/*
 * Presses the buttons of the debug view and checks what they do to the state, the stored
 * preferences and the files on disk. The fixture provides the server, the asset syncer and the
 * scale manager before it initializes the view. The tests of clearing work on real files and links
 * in the device's folders, and include a deletion that fails. The last test covers the registry of
 * debug actions, which is shared by all views and outlives them.
 */
#include "assets/sync/control_asset_syncer.h"
#include "content/asset_host_constants.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "engine/cameras/sequencer_camera.h"
#include "engine/input/input.h"
#include "presentation/viewer/vehicle_cinematic_camera_controller.h"
#include "services/screensaver/screensaver_service.h"
#include "state/mock_server.h"
#include "ui/shell/scale_manager.h"
#include "ui/ui_fixture.h"
#include "views/debug/debug_actions_view.h"
#include "views/debug/debug_view.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
namespace Keys = PreferenceKeyConstants;
using namespace testing;

class DebugViewTest : public UiTest {
protected:
    DebugViewTest() {
        UseDomains({MakeDomain("domain")});
        Provide<INetworkServerSender>(server);
        Provide<ControlAssetSyncer>(syncer);
        Provide<ScaleManager>(scale);
        view.Initialize();
    }

    void Press(std::string_view button) { view.Find<Button>(button).Click(); }

    MockServer server;
    ControlAssetSyncer syncer;
    ScaleManager scale;
    DebugView view;
};

TEST_F(DebugViewTest, SwitchesAndChoicesChangeTheStateAndFollowIt) {
    // The second members refer into the state itself, so they show a change without being read
    // anew.
    const std::pair<const char*, const bool&> switches[] = {
        {"framerateToggle", State().UiState.DisplayFrameRateOverlay},
        {"observerMenuToggle", State().UiState.DisplayObserverMenu},
        {"spaceWarpToggle", State().HeadsetState.SpaceWarpEnabled},
        {"meshingEnabledToggle", State().HeadsetState.MeshingEnabled},
        {"videoStreamToggle", State().VideoStreamState.IsVideoStreamEnabled},
    };
    for (const auto& [name, value] : switches) {
        // This has to be a copy, or it would change along with the state.
        const bool before = value;
        auto& toggle = view.Find<Toggle>(name);
        EXPECT_EQ(toggle.IsOn(), before) << name;
        toggle.Click();
        EXPECT_NE(value, before) << name;
    }
    // Of the five switches, space warp alone announces itself; it was on before the click.
    EXPECT_THAT(toasts.Shown, ElementsAre(Field(&RecordedToasts::Toast::Key, "Toasts/SpaceWarpDisabled")));
    EXPECT_FALSE(view.Find("runPerformanceTestToggle").IsInteractable());

    view.Find<Dropdown>("headsetMeshingModeDropdown").Choose(2);
    view.Find<Dropdown>("streamFrameRateDropdown").Choose(0);
    // The opposite direction: the request changes the state, and the dropdown has to follow to
    // entry 1.
    actions.RequestSetVideoStreamMode(VideoStreamMode::EntireScene);
    Press("enableScreensaverButton");
    Frames();
    EXPECT_EQ(State().HeadsetState.MeshingMode, HeadsetMeshingMode::High);
    EXPECT_EQ(State().VideoStreamState.StreamFrameRate, VideoStreamQualityState::Medium);
    EXPECT_EQ(view.Find<Dropdown>("streamModeDropdown").Value(), 1);
    EXPECT_TRUE(State().UiState.ScreensaverModeEnabled);
}

TEST_F(DebugViewTest, TheScreensaverThatItStartsRunsUntilTheNextTouch) {
    auto& sequencer = Root().CreateChild("Cinematic").AddComponent<SequencerCamera>();
    // The hold outlasts the two seconds waited below, so the shot does not end by itself during
    // the first check.
    sequencer.Instructions = {{.Hold = 6s}};
    Provide<VehicleCinematicCameraController>(
        sequencer.Object().AddComponent<VehicleCinematicCameraController>(sequencer));
    const ScreensaverService screensaver;
    const auto tap = [] {
        Input::TouchDown(0, {1, 1});
        Input::TouchUp(0);
    };

    // The finger lands and lifts within one frame, and the button takes the tap before that frame.
    tap();
    // The tap is still pending in the input when the screensaver starts, and must not be taken for
    // the touch that ends it.
    Press("enableScreensaverButton");
    Advance(2s);
    EXPECT_TRUE(State().UiState.ScreensaverModeEnabled);
    EXPECT_EQ(State().UiState.CameraViewMode.ViewMode, ViewMode::Cinematic);

    // This tap comes in a later frame, so it does end the screensaver and brings the orbit view
    // back.
    tap();
    Advance(2s);
    EXPECT_FALSE(State().UiState.ScreensaverModeEnabled);
    EXPECT_EQ(State().UiState.CameraViewMode.ViewMode, ViewMode::Orbit);
}

TEST_F(DebugViewTest, ResettingRestoresTheShowsDefaultsAndSparesTheRest) {
    // Everything is moved away from its default first, so that a reset that skips a value shows up
    // below.
    actions.RequestSetVehicleScale(95);
    actions.RequestSetActiveSkybox("dusk");
    actions.RequestSetActiveGround("stage");
    actions.RequestSetActiveBackgroundMusicId("drive");
    actions.RequestHeadsetSetHandTrackingEnabled(true);
    actions.RequestSetHeadsetMeshingEnabled(true);
    scale.DecreaseUi();

    Press("resetSettingsBtn");
    // The default comes from the domain's content, hence 103.
    EXPECT_EQ(State().VehicleState.Scale, 103);
    EXPECT_EQ(State().EnvironmentState.ActiveSkyboxId, "studio");
    EXPECT_EQ(State().EnvironmentState.ActiveGroundId, "");
    EXPECT_EQ(State().AudioState.ActiveBackgroundMusicId, "calm");
    EXPECT_FALSE(State().HeadsetState.HandTrackingEnabled);
    // Meshing is not among the settings that are reset.
    EXPECT_TRUE(State().HeadsetState.MeshingEnabled);
    EXPECT_EQ(ScaleManager::ReferenceResolution(), Vector2(1920, 1080));
}

TEST_F(DebugViewTest, EachClearingForgetsItsOwnPreferences) {
    const std::vector<PreferenceKey> all = {Keys::AssetSyncVersion, Keys::ImportedContentIds,
                                            Keys::TelemetryAccessToken, Keys::TelemetryDeviceId, Keys::ActiveGroundId};
    // The middle text has one character per key, in the order of the list above: x for kept, - for
    // forgotten. "xx--x" means that the telemetry token and the device id are gone and the rest is
    // still there.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"forceClientsAssetResyncBtn", "-xxxx", "Dialog/Headset/CacheClearRestartCorvane"},
        {"clearCachedContentBtn", "--xxx", "Dialog/Description/RequiresRestart"},
        {"clearTelemetryBtn", "xx--x", "Dialog/Description/RequiresRestart"},
        {"factoryResetBtn", "-----", "Dialog/FactoryReset/Description"},
    };
    // Without Times(), gMock wants exactly one call, so one of the four buttons messages the
    // clients and the other three do not.
    EXPECT_CALL(server, SendMessageToAllClients(VariantWith<AssetControlMsg>(_)));
    for (const auto& [button, expected, dialog] : cases) {
        // All keys are filled again for each button, so no case sees what the one before it
        // cleared.
        for (const auto& key : all) Tessel::SetString(key, "x");
        Press(button);
        std::string left;
        for (const auto& key : all) left += Tessel::GetString(key, "") == "x" ? "x" : "-";
        EXPECT_EQ(left, expected) << button;
        EXPECT_EQ(OpenDialog(), dialog) << button;
        // The keys are already gone when the dialog opens. Denying just closes it, so that the
        // next button's dialog is on top.
        DenyDialog();
    }
}

TEST_F(DebugViewTest, ClearingContentFollowsNoLinks) {
    const TempFolder elsewhere;
    const auto hosted = AssetHostConstants::HostingPath();
    PutFile(elsewhere.Path() / "precious", "x");
    PutFile(hosted / "domain/car.bundle", "x");
    // Links sit at two depths, since a recursive deletion could follow either into the other
    // folder.
    fs::create_directory_symlink(elsewhere.Path(), hosted / "domain/link");
    fs::create_directory_symlink(elsewhere.Path(), hosted / "link");
    Press("clearCachedContentBtn");
    EXPECT_TRUE(fs::is_empty(hosted));

    // Removes just an empty folder, which it is by now, to make room for a link in its place.
    fs::remove(hosted);
    fs::create_directory_symlink(elsewhere.Path(), hosted);
    Press("clearCachedContentBtn");
    // exists() looks through a link. The target is still there, as the next line shows, so false
    // means that the link itself was removed.
    EXPECT_FALSE(fs::exists(hosted));
    EXPECT_TRUE(fs::exists(elsewhere.Path() / "precious"));
}

TEST_F(DebugViewTest, AFailedDeletionIsLoggedAndNotCalledASuccess) {
    const auto preferences = Device::Current().Folders().Persistent / "config.ini";
    Tessel::SetString(Keys::ActiveGroundId, "stage");
    // A folder with a file in it takes the place of the preferences file. A plain removal fails on
    // a folder that is not empty.
    fs::remove(preferences);
    PutFile(preferences / "obstacle", "x");
    Press("factoryResetBtn");
    EXPECT_EQ(OpenDialog(), "Dialog/Description/DeletionFailed");
    EXPECT_THAT(log.Errors(), Contains(HasSubstr("Failed to delete the preferences")));
}

TEST_F(DebugViewTest, RegisteredActionsAppearAtTheNextActivation) {
    std::string calls;
    DebugActionsView actionsView;
    const auto& buttons = actionsView.Find<ControlList>("buttons");
    DebugActionsView::AddButton("Same", [&] { calls += "first"; });
    actionsView.Activate();
    DebugActionsView::AddButton("Same", [&] { calls += "second"; });
    // Of two actions with the same name this removes the older; a name that is not registered, as
    // below, changes nothing.
    DebugActionsView::RemoveElement("Same");
    DebugActionsView::RemoveElement("Other");
    // The buttons were made at the activation, so the first action still answers although it is no
    // longer registered.
    actionsView.Find<Button>("buttons0").Click();

    actionsView.Deactivate();
    EXPECT_TRUE(buttons.IsEmpty());
    actionsView.Activate();
    // The new activation builds the list from the registry, where the second action alone is left.
    actionsView.Find<Button>("buttons0").Click();
    EXPECT_EQ(buttons.Size(), 1);
    EXPECT_EQ(calls, "firstsecond");
    // The registry would otherwise keep an action that refers to this test's local text.
    DebugActionsView::RemoveElement("Same");
}

}  // namespace
}  // namespace corvane
