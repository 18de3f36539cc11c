/*
 * Feeds the headsets view with client lists and calibration reports and checks what it shows,
 * which toasts it raises and what it sends to a mock server. Lists go through the store and need a
 * frame to reach the view, which List takes care of, while reports are emitted straight to their
 * listeners. Several tests reorder or shorten the list between two steps, because rows, dialogs
 * and statuses must stay tied to a headset's id and not to its place.
 */
#include "views/headsets/headsets_view.h"

#include "engine/text/format.h"
#include "state/actions/network_client_info_list_state_actions.h"
#include "state/mock_server.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using namespace StatusColorConstants;
using namespace testing;

class HeadsetsViewTest : public UiTest {
protected:
    HeadsetsViewTest() {
        Provide<INetworkServerSender>(server);
        Provide<INetworkServerMessageReceiver>(reports);
        view.Initialize();
    }

    // Connected, charged and up to date.
    VeloraClientInfo Headset(const std::string& id, int host = 11) const {
        // The version is taken from the running context so that it counts as equal; a test spoils
        // single fields from here. The host ends the address, and toasts name the headset by it:
        // 12 gives "#12".
        return {.ClientId = id,
                .IpAddress = Format("10.0.0.{0}", host),
                .ClientVersion = context.QualifiedVersion(),
                .BatteryLevel = 80,
                .IsFlaggedForAutoConnect = true,
                .IsActivelyDiscovering = true,
                .ConnectionStatus = ConnectionStatus::Connected};
    }

    void List(const std::vector<VeloraClientInfo>& clients) {
        OrinRedux::Dispatch(NetworkClientInfoListStateActions::SetClientInfoList(clients));
        Frames();
    }

    void Report(const std::string& id, CalibrationPhase phase) { reports.Phases.Emit({{id}, phase}); }

    std::pair<std::string, Color> Shown(std::string_view path) {
        const auto& label = view.Find<Label>(path);
        return {label.Text(), label.GetColor().value()};
    }

    // Counts from the start of the test, not since the last call, so a total that stays at 1 means
    // that no further toast came.
    auto ToastCount(std::string_view key) const {
        return std::ranges::count(toasts.Shown, key, &RecordedToasts::Toast::Key);
    }

    // Members are destroyed in reverse order, so the server and the reports outlive the view that
    // uses them. NiceMock keeps calls that a test does not expect from printing warnings.
    NiceMock<MockServer> server;
    HeadsetReports reports;
    HeadsetsView view;
};

TEST_F(HeadsetsViewTest, TheBadgeTellsHowAHeadsetIsConnected) {
    // A different version leaves an offline headset white, as in the second row, but a
    // disconnected one that is being updated turns yellow, as in the last.
    const struct {
        bool Flagged, Online, Connected, OtherVersion, Updating;
        const char* Badge;
        // The type is qualified because the member takes the same name, which would otherwise
        // change what Color means inside the struct.
        corvane::Color Color;
    } cases[] = {
        {false, false, false, false, false, "Offline", White},
        {true, false, false, true, false, "Offline", White},
        {false, true, false, false, false, "Available", White},
        {true, true, false, false, false, "Disconnected", White},
        {true, true, true, false, false, "Connected", Green},
        {true, true, true, true, false, "Different version", Yellow},
        {true, true, false, true, true, "Disconnected", Yellow},
    };
    for (const auto& c : cases) {
        // The pointer difference is the row's index, which a failure then prints.
        SCOPED_TRACE(&c - cases);
        auto headset = Headset("a");
        headset.IsFlaggedForAutoConnect = c.Flagged;
        headset.IsActivelyDiscovering = c.Online;
        if (!c.Connected) headset.ConnectionStatus = ConnectionStatus::Disconnected;
        if (c.OtherVersion) headset.ClientVersion = "0.9";
        if (c.Updating) headset.UpdateStatus = UpdateStatus::InstallingApk;
        List({headset});

        EXPECT_THAT(Shown("connectionStatusText"), Pair(c.Badge, c.Color));
        EXPECT_EQ(view.Find("a").Alpha(), c.Online ? 1 : 0.4f);
        EXPECT_EQ(view.Find("headsetStatusText").IsActiveSelf(), c.Online);
        EXPECT_EQ(view.Find("batteryDisplay").IsActiveSelf(), c.Connected);
        EXPECT_EQ(view.Find("calibrationGroup").IsInteractable(), c.Connected && !c.OtherVersion);
    }
}

TEST_F(HeadsetsViewTest, TheStatusLineShowsTheMostPressingThing) {
    auto headset = Headset("a");
    const auto line = [&] {
        List({headset});
        return Shown("headsetStatusText");
    };
    // Each step adds a condition and leaves the earlier ones in force, so every new line proves
    // that it outranks those before it. The odd version must appear as it stands: its {0} is not a
    // placeholder to be filled.
    headset.ClientVersion = "<b>{0}";
    EXPECT_THAT(line(), Pair("Version <b>{0}", Yellow));
    Report("a", CalibrationPhase::ManualRequired);
    EXPECT_THAT(line(), Pair("Calibration required", Yellow));
    headset.AssetSyncStatus = AssetSyncStatus::Downloading;
    headset.AssetSyncProgress = 0.5f;
    EXPECT_THAT(line(), Pair("Downloading content: 50%", White));
    headset.UpdateStatus = UpdateStatus::DownloadingApk;
    EXPECT_THAT(line(), Pair("Transferring the update…", White));
    // Firmware progress is already in percent and is rounded, 42.6 to 43, whereas content progress
    // is a fraction, 0.5 for 50%.
    headset.FirmwareUpdateState = {FirmwareUpdateStatus::Extracting, 42.6f};
    EXPECT_THAT(line(), Pair("Extracting firmware: 43%", White));

    // The calibration status is held apart from the client list, so a fresh list alone would not
    // remove it.
    Report("a", CalibrationPhase::None);
    List({Headset("a")});
    SetLanguage(VeloraLocaleType::DE);
    EXPECT_THAT(Shown("headsetStatusText"), Pair("Version " + context.QualifiedVersion(), Grey));
}

TEST_F(HeadsetsViewTest, ACalibrationStatusStaysWithItsHeadsetForTenSeconds) {
    List({Headset("a"), Headset("b"), Headset("c")});
    Report("b", CalibrationPhase::Success);
    // The repeated success must not raise a second toast, hence just two toasts at the end.
    // Dropping a then moves b and c up a row, and their statuses must move with them. After 9
    // seconds the success still shows, after 11 it is gone, while the required calibration stays.
    Report("b", CalibrationPhase::Success);
    Report("c", CalibrationPhase::ManualRequired);
    List({Headset("b"), Headset("c")});
    Advance(Seconds(9));
    EXPECT_THAT(Shown("b/headsetStatusText"), Pair("Calibration complete", Green));
    Advance(Seconds(2));
    EXPECT_THAT(Shown("b/headsetStatusText"), Pair(StartsWith("Version"), Grey));
    EXPECT_THAT(Shown("c/headsetStatusText"), Pair("Calibration required", Yellow));
    EXPECT_THAT(toasts.Shown, ElementsAre(Field(&RecordedToasts::Toast::Type, ToastType::Success),
                                          Field(&RecordedToasts::Toast::Type, ToastType::Warning)));
}

TEST_F(HeadsetsViewTest, RecentringResetsTheVehiclesPlacement) {
    actions.RequestSetVehicleOriginPosition({1, 2, 3});
    actions.RequestSetVehicleOriginRotationY(40);
    List({Headset("a")});
    Report("a", CalibrationPhase::Recenter);
    EXPECT_EQ(State().VehicleState.OriginPosition, Vector3(0));
    EXPECT_EQ(State().VehicleState.OriginRotationY, 0);
}

TEST_F(HeadsetsViewTest, DialogsActOnTheHeadsetTheyWereOpenedFor) {
    List({Headset("a"), Headset("b")});
    view.Find<Button>("a/calibrationGroup").Click();
    // The dialog was opened from the first row, which b now holds, yet the message and the stored
    // floor height must go to a.
    List({Headset("b"), Headset("a")});
    TopDialog().Find<Button>("increaseButton").Click();
    EXPECT_CALL(server, SendMessageToClient("a", VariantWith<HeadsetCalibrateSpace>(
                                                     Field(&HeadsetCalibrateSpace::FloorHeight, FloatEq(1.75f)))));
    AcceptDialog();
    EXPECT_FLOAT_EQ(State().NetworkClientInfoListState.GetClient("a")->FloorHeight, 1.75f);

    // Until the dialog is accepted, any call fails the test. gmock tries the newest expectation
    // first, so the later one lets through exactly b with false, although b has left the list by
    // then.
    EXPECT_CALL(server, SetClientAutoConnectFlag).Times(0);
    view.Find<Button>("b/autoConnectButton").Click();
    List({Headset("a")});
    EXPECT_CALL(server, SetClientAutoConnectFlag("b", false));
    AcceptDialog();
}

TEST_F(HeadsetsViewTest, OneHeadsetStreamsAtATime) {
    const auto cast = [](CastControlCmd command) {
        return VariantWith<HeadsetCastControlMsg>(Field(&HeadsetCastControlMsg::CastControlCmd, command));
    };
    // The order matters: a must be stopped before b starts. The second click causes both messages,
    // and the third switches b off, where a repeated stop is allowed.
    const InSequence ordered;
    EXPECT_CALL(server, SendMessageToClient("a", cast(CastControlCmd::Start)));
    EXPECT_CALL(server, SendMessageToClient("a", cast(CastControlCmd::Stop)));
    EXPECT_CALL(server, SendMessageToClient("b", cast(CastControlCmd::Start)));
    EXPECT_CALL(server, SendMessageToClient("b", cast(CastControlCmd::Stop))).Times(AtLeast(1));

    List({Headset("a"), Headset("b")});
    for (const auto* toggle : {"a/videoStreamToggle", "b/videoStreamToggle", "b/videoStreamToggle"}) {
        view.Find<Toggle>(toggle).Click();
        Frames();
    }
    EXPECT_FALSE(view.Find<Toggle>("a/videoStreamToggle").IsOn());
}

TEST_F(HeadsetsViewTest, OffersNewFirmwareOnlyToAChargedHeadset) {
    auto headset = Headset("a");
    headset.FirmwareVersion = "5.9.0";
    headset.AssetSyncStatus = AssetSyncStatus::Done;
    // A level of -1 neither offers the update nor warns. 19 warns once, and 20 is enough for the
    // offer and leaves the count at 1.
    for (const auto [battery, isOffered, warnings] : {std::tuple{-1, false, 0}, {19, false, 1}, {20, true, 1}}) {
        headset.BatteryLevel = battery;
        List({headset});
        EXPECT_EQ(view.Find("updateFirmwareButton").IsActiveSelf(), isOffered) << battery;
        EXPECT_EQ(ToastCount("HeadsetFirmwareUpdateStatus/BatteryLow"), warnings) << battery;
    }
    EXPECT_CALL(server, SendMessageToClient("a", VariantWith<StartFirmwareUpdate>(_)));
    view.Find<Button>("updateFirmwareButton").Click();

    headset.FirmwareVersion = CorvaneApplicationContext::HeadsetFirmwareVersion;
    List({headset});
    EXPECT_FALSE(view.Find("updateFirmwareButton").IsActiveSelf());
}

TEST_F(HeadsetsViewTest, AnnouncesEachDownloadOnceWhereverItsHeadsetStands) {
    auto headset = Headset("b", 12);
    for (int download = 1; download <= 2; ++download) {
        for (const float progress : {0.0f, 0.3f, 0.6f, 1.0f}) {
            headset.AssetSyncProgress = progress;
            headset.AssetSyncStatus = progress < 1 ? AssetSyncStatus::Downloading : AssetSyncStatus::Done;
            // The headset is listed second and then first at every progress value, eight lists per
            // download, and still each download gives one toast at its start and one at its end.
            List({Headset("a"), headset});
            List({headset});
        }
        EXPECT_EQ(ToastCount("Toasts/Headset/AssetDownloadStarted"), download);
        EXPECT_EQ(ToastCount("Toasts/Headset/AssetDownloadDone"), download);
    }
    EXPECT_EQ(toasts.Shown.back().Argument, "#12");
}

TEST_F(HeadsetsViewTest, TheHintFadesOutWithTheFirstHeadsetAndInAfterTheLast) {
    List({Headset("a")});
    Advance(Seconds(0.5));
    EXPECT_EQ(view.Find("background").Alpha(), 0);
    List({});
    Advance(Seconds(0.5));
    EXPECT_EQ(view.Find("background").Alpha(), 1);
}

}  // namespace
}  // namespace corvane
