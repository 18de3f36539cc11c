/*
 * Checks what the operator is told: toasts, dialogs, the status bar and the loading screen. The
 * tests change a source, such as the device's network, a requested volume or a value stream, let
 * time pass where the reaction needs it, and read labels, icons and visibility from controls found
 * by name. Dialogs, recorded toasts, the device and the actions are shared through the fixture,
 * while each test builds the controller, bar or screen that it examines.
 */
#include "state/actions/asset_host_state_actions.h"
#include "ui/feedback/toast_controller.h"
#include "ui/loading/loading_screen.h"
#include "ui/status_bar/status_bar.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;
using FeedbackTest = UiTest;

constexpr auto Okay = "Dialog/Buttons/Okay";

TEST_F(FeedbackTest, ToastsStandNewestFirstLeaveByThemselvesAndAreUsedAgain) {
    ToastController controller;
    auto& list = controller.Find<ItemList<Toast>>("toasts");
    // Toasts that have left stay in the list as inactive entries, so only the active ones count as
    // shown.
    const auto shown = [&] {
        std::vector<std::string> titles;
        for (auto& toast : list.Items()) {
            if (toast.IsActiveSelf()) titles.push_back(toast.Find<Label>("titleText").Text());
        }
        return titles;
    };

    controller.ShowToastLocalized(ToastType::Info, Okay);
    controller.ShowToastLocalized(ToastType::Warning, Okay);
    EXPECT_THAT(shown(), ElementsAre("Warning", "Notice"));
    Advance(1s);
    list[1].Find<Button>("closeButton").Click();
    Advance(0.3s);
    // A second click while the toast is already leaving must not start its exit again, or it would
    // still be visible 0.1 s later.
    list[1].Find<Button>("closeButton").Click();
    Advance(0.1s);
    EXPECT_THAT(shown(), ElementsAre("Warning"));

    controller.ShowToastLocalized(ToastType::Success, Okay);
    Advance(4s);
    EXPECT_THAT(shown(), ElementsAre("Done"));
    // Three toasts were shown but the list holds two: the third took over the entry of the closed
    // one and still came first.
    EXPECT_EQ(list.Size(), 2u);
    SetLanguage(VeloraLocaleType::DE);
    EXPECT_THAT(shown(), ElementsAre("Erledigt"));
}

TEST_F(FeedbackTest, AFloodOfToastsShowsOnlyTheNewestFew) {
    ToastController controller;
    auto& list = controller.Find<ItemList<Toast>>("toasts");
    // No time passes between the calls, so no toast can leave by itself, and those beyond the
    // limit must take over entries that are still shown. The last index, 1999, is odd, hence the
    // "Notice" in second place.
    for (int i = 0; i < 2000; ++i) controller.ShowToastLocalized(i % 2 ? ToastType::Info : ToastType::Warning, Okay);
    controller.ShowToastLocalized(ToastType::Success, Okay);

    ASSERT_EQ(list.Size(), ToastController::MaxShownToasts);
    EXPECT_EQ(list[0].Find<Label>("titleText").Text(), "Done");
    EXPECT_EQ(list[1].Find<Label>("titleText").Text(), "Notice");
    EXPECT_TRUE(std::ranges::all_of(list.Items(), &Toast::IsActiveSelf));
    Advance(5s);
    EXPECT_TRUE(std::ranges::none_of(list.Items(), &Toast::IsActiveSelf));
}

TEST_F(FeedbackTest, OnlyTheLatestActionsRunAndTheyMayShowADialogOrThrow) {
    std::string ran;
    // Replaced by the next dialog before anyone answers, so neither of its actions may run.
    dialogs.ShowDialogBox(Okay, Okay, Okay, Okay, [&] { ran += "old"; }, [&] { ran += "old"; });
    dialogs.ShowDialogBox(
        Okay, Okay, Okay, "",
        [&, word = std::string(64, 'x')] {
            // This dialog replaces the actions while one of them is running. The running action
            // must stay alive, since it reads its captured string afterwards; 64 characters are
            // too long for the string's inline buffer, so they lie on the heap.
            dialogs.ShowDialogBox(Okay, Okay, Okay, Okay, nullptr, nullptr);
            ran += word.substr(63);
        },
        nullptr);
    AcceptDialog();
    // Answers the dialog that the action opened. It has no actions, so it just closes, and the
    // text stays at a single "x".
    TopDialog().Find<Button>("backgroundButton").Click();
    EXPECT_EQ(ran, "x");
    EXPECT_FALSE(dialogs.IsActive());

    // An action that throws must not bring down the caller, and the dialog stays open.
    dialogs.ShowDialogBox(Okay, Okay, Okay, Okay, nullptr, [] { throw std::runtime_error("no"); });
    AcceptDialog();
    EXPECT_TRUE(dialogs.IsActive());
}

TEST_F(FeedbackTest, TheValueDialogStepsWithinItsLimits) {
    float accepted = 0;
    dialogs.ShowDialogBoxValue(Okay, Okay, Okay, Okay, 1.7f, 1, 2.2f, 0.05f, nullptr,
                               [&](float value) { accepted = value; });
    // Zero clicks just read the value. The dialog is looked up anew for each click.
    const auto after = [&](const char* button, int clicks) {
        for (int i = 0; i < clicks; ++i) TopDialog().Find<Button>(button).Click();
        return TopDialog().Find<Label>("valueText").Text();
    };
    EXPECT_EQ(after("increaseButton", 0), "170cm");
    // Thirty steps of 5 cm down from 170 would end at 20, so the lower limit of 100 holds. Three
    // steps up then give 115, which shows that the surplus clicks were not stored.
    EXPECT_EQ(after("decreaseButton", 30), "100cm");
    EXPECT_EQ(after("increaseButton", 3), "115cm");
    EXPECT_EQ(after("increaseButton", 30), "220cm");
    AcceptDialog();
    // An exact comparison: at the upper limit the value is the limit itself and not a sum of steps
    // with its rounding error.
    EXPECT_EQ(accepted, 2.2f);
}

TEST_F(FeedbackTest, TheStatusBarAnnouncesEachChangeOfTheNetworkOnce) {
    auto& network = device->Network();
    for (const bool hasSim : {false, true}) {
        // The network is set before the bar is built, because the state that the bar starts with
        // is not announced.
        network.Sim = hasSim;
        network.Wifi = true;
        network.MobileData = network.Hotspot = false;
        StatusBar bar;
        EXPECT_EQ(bar.Find("internetImage").IsActiveSelf(), hasSim);
        network.Wifi = false;
        network.MobileData = true;
        Advance(1s);
        network.Hotspot = true;
        Advance(1s);
    }
    std::vector<std::string> keys;
    // Keeps the part after the last slash. Without a slash, rfind gives npos, and adding 1 makes
    // that 0, so the whole key stays.
    for (const auto& toast : toasts.Shown) keys.push_back(toast.Key.substr(toast.Key.rfind('/') + 1));
    // The first two come from the round without a SIM, where mobile data announces nothing. With a
    // SIM, losing the Wi-Fi is followed by "InternetConnected", and in both rounds the hotspot
    // counts as a network again.
    EXPECT_THAT(keys, ElementsAre("NetworkDisconnected", "NetworkConnected", "NetworkDisconnected", "InternetConnected",
                                  "NetworkConnected"));
}

TEST_F(FeedbackTest, TheStatusBarFollowsTheVolumeAndTheConnectedHeadsets) {
    StatusBar bar;
    // The pairs stand on both sides of the limits: 33 is still mute and 34 down, 66 is still down
    // and 67 up.
    const std::pair<int, const char*> icons[] = {
        {0, "volume_off"}, {33, "volume_mute"}, {34, "volume_down"}, {66, "volume_down"}, {67, "volume_up"}};
    for (const auto& [volume, icon] : icons) {
        actions.RequestSetVolume(AudioGroup::Master, volume);
        Frames();
        EXPECT_EQ(bar.Find<Picture>("audioVolumeDisplay").Sprite(), icon);
    }

    EXPECT_FALSE(bar.Find("clientStatusDisplay").IsActiveSelf());
    AddHeadset("away", "10.0.0.11", ConnectionStatus::Disconnected);
    AddHeadset("here", "10.0.0.12");
    Frames();
    // The disconnected headset gets no entry. The other is labelled with the last number of its
    // address, not with its name.
    EXPECT_EQ(bar.Find<ControlList>("clients").Size(), 1u);
    EXPECT_EQ(bar.Find<Label>("clients0/clientNameText").Text(), "#12");
    EXPECT_FALSE(bar.Find("clients0/clientBatteryDisplay").IsActiveSelf());
}

class LoadingScreenTest : public UiTest {
protected:
    LoadingScreenTest() {
        screen.OnClosed.Subscribe(Lifetime(), [this] { ++closings; });
    }

    std::string Line() { return screen.Find<Label>("loadingTextfield").Text(); }

    // The screen is handed these streams when it is built, so they are declared before it and
    // outlive it.
    ValueStream<ContentDownloaderStatus> download;
    ValueStream<float> downloadProgress;
    ValueStream<AssetSyncStatus> sync;
    ValueStream<float> syncProgress;
    LoadingScreen screen{
        settings.UISettings.GetAppData(false), "1.0.0", {download, downloadProgress, sync, syncProgress}};
    int closings = 0;
};

TEST_F(LoadingScreenTest, FollowsItsSourcesAndClosesOnceAfterItsMinimumTime) {
    download.Set(ContentDownloaderStatus::DownloadingUpdates);
    // Half a percent is still shown without a figure, while 0.456 is rounded to 46%.
    downloadProgress.Set(0.005f);
    EXPECT_EQ(Line(), "Downloading updates...");
    downloadProgress.Set(0.456f);
    EXPECT_THAT(Line(), EndsWith(" 46%"));
    // A failed download does not end the loading; the screen goes on to the next stage.
    download.Set(ContentDownloaderStatus::Failed);
    EXPECT_EQ(Line(), "Preparing the content...");
    OrinRedux::Dispatch(AssetHostStateActions::SetState({.AssetHostStatus = AssetHostStatus::WaitingForNetwork}));
    Advance(1s);
    EXPECT_THAT(Line(), StartsWith("Waiting for the network"));

    sync.Set(AssetSyncStatus::Done);
    EXPECT_THAT(Line(), EndsWith(" 100%"));
    Advance(3.5s);
    // About 4.5 s have passed and the work is done, but the fade to black has not begun.
    EXPECT_EQ(screen.Find("blackOverlay").Alpha(), 0);
    for (int i = 0; i < 15; ++i) {
        // The progress keeps reporting its end while the screen closes. That must neither restart
        // the closing nor raise it twice.
        syncProgress.Set(1);
        Advance(0.1s);
    }
    EXPECT_EQ(closings, 1);
    Advance(120s);
    // The offer to quit, due after two minutes, must not appear once the screen has closed.
    EXPECT_FALSE(screen.Find("quitButton").IsActiveSelf());
}

TEST_F(LoadingScreenTest, OffersToQuitAfterTwoMinutesAndClosesOnAFailure) {
    Advance(119s);
    EXPECT_FALSE(screen.Find("quitButton").IsActiveSelf());
    Advance(2s);
    screen.Find<Button>("quitButton").Click();
    EXPECT_TRUE(device->Application().IsQuitRequested());

    sync.Set(AssetSyncStatus::Failed);
    EXPECT_THAT(Line(), StartsWith("Loading failed"));
    // The minimum time is long over after 121 s, so the failure message stands only briefly before
    // the screen closes.
    Advance(1.3s);
    EXPECT_EQ(closings, 1);
}

}  // namespace
}  // namespace corvane
