/*
 * Runs the headset's small services against a simulated device, and the tablet's side of time and
 * updates against scripted peers or dispatched state. A headset test sets up the device, connects,
 * lets time pass or delivers a message, then reads what was reported, journalled or logged.
 * Journal().Fail makes a system call fail, so that the service's error path runs. The update tests
 * change the client list and read the dialog or toast that follows.
 */
#include "headset/tablet_link_fixture.h"
#include "headset/tracking/headset_pose_tracker.h"
#include "services/headset/headset_device_services.h"
#include "services/headset/headset_sleep_detector.h"
#include "services/headset/headset_update_services.h"
#include "services/headset/system_time_services.h"
#include "state/actions/network_client_info_list_state_actions.h"
#include "state/client_action_map.h"
#include "ui/ui_fixture.h"

namespace corvane {
namespace {

using testing::ElementsAre;

class HeadsetDeviceServicesTest : public TabletLinkTest {
protected:
    ClientActionMap requests{&client};
};

TEST_F(HeadsetDeviceServicesTest, TheBatteryIsReportedOnConnectingAndEveryThirtySeconds) {
    const HeadsetBatteryService battery(requests, client);
    SimulatedPower& power = device->Power();
    power.Level = 0.42f;
    Connect();
    power.Status = BatteryStatus::Charging;
    // Readings fall at connecting, at 30 s and at 60 s, giving 42 idle, 42 charging and -1
    // charging. The extra 0.1 s puts the change of level after the second reading. The 45 s
    // offline add none, so the count stays at 3.
    Advance(30.1s);
    power.Level = -1;  // The system's text is then no number.
    Advance(30s);
    Disconnect();
    Advance(45s);
    EXPECT_EQ(Journal().Count("StateGetDeviceInfo.ELECTRIC_QUANTITY"), 3);
    // With both readings failing, a report still goes out on reconnecting, as -1 and not charging.
    Journal().Fail("StateGetDeviceInfo.ELECTRIC_QUANTITY");
    Journal().Fail("StateGetDeviceInfo.CHARGING_STATUS");
    Connect();

    std::vector<std::pair<int, bool>> reports;
    for (const auto& report : Reported<SetClientBatteryDataRequestMsg>())
        reports.emplace_back(report.BatteryLevel, report.IsCharging);
    EXPECT_THAT(reports,
                ElementsAre(std::pair(42, false), std::pair(42, true), std::pair(-1, true), std::pair(-1, false)));
}

TEST_F(HeadsetDeviceServicesTest, ThePoseGoesOutThirtyTimesASecond) {
    SceneObject& head = Root().CreateChild("Head", Activity::Inactive);
    Connect();
    const HeadsetPoseService pose(requests, head.AddComponent<HeadsetPoseTracker>(head.Transform()));
    Advance(10s);
    // 10 s at 30 a second make 300, and 294 to 306 passes.
    EXPECT_NEAR(Reported<SetClientPoseRequestMsg>().size(), 300, 6);
}

TEST_F(HeadsetDeviceServicesTest, OnlyTheStopCommandStopsTheScreencast) {
    const HeadsetCastService cast(client);
    Connect();
    Headset().Screencast().SetCasting(true);
    // If Start stopped the cast, the first Stop would already fail. The second one does, as
    // nothing is being cast any more.
    Deliver(HeadsetCastControlMsg{{}, CastControlCmd::Start});
    Deliver(HeadsetCastControlMsg{{}, CastControlCmd::Stop});
    EXPECT_EQ(log.Count("Failed stopping screencast"), 0);
    Deliver(HeadsetCastControlMsg{{}, CastControlCmd::Stop});
    EXPECT_EQ(log.Count("Failed stopping screencast"), 1);
}

TEST_F(HeadsetDeviceServicesTest, PresenceIsLoggedOnChangeAndAPauseLeavesTheShow) {
    Provide<VeloraNetworkClient>(client);
    Root().AddComponent<HeadsetSleepDetector>();
    Connect();
    Advance(2s);
    // Taking the headset off is logged but keeps the connection; pausing the application is what
    // ends it.
    Headset().Tracking().SetWorn(false);
    Advance(3s);
    EXPECT_EQ(log.Count("UserPresence"), 1);
    EXPECT_TRUE(Is(ConnectionStatus::Connected));

    device->Application().SetPaused(true);
    EXPECT_TRUE(Is(ConnectionStatus::Disconnected));
}

TEST_F(HeadsetDeviceServicesTest, TheClockIsSetOnlyWhenItIsAMinuteOff) {
    const ClientSystemTimeService systemTime(client);
    Connect();
    const DateTime start = Clock::LocalNow();
    Deliver(ServerDateTimeMsg{{}, start + 59s});
    EXPECT_EQ(Journal().Count("SetSystemDate"), 0);

    // 400 days on and three hours back changes both the date and the time of day.
    const DateTime later = start.AddDays(400) - 3h;
    Deliver(ServerDateTimeMsg{{}, later});
    EXPECT_LT(std::chrono::abs(Clock::LocalNow() - later), 2s);

    // The failed date call is logged, but the clock must still reach the new time, which at 62 s
    // off is just beyond the tolerated minute.
    Journal().Fail("SetSystemDate");
    Deliver(ServerDateTimeMsg{{}, later - 62s});
    EXPECT_TRUE(log.Contains("Failed to set system date. Result: 1"));
    EXPECT_LT(std::chrono::abs(Clock::LocalNow() - (later - 62s)), 2s);
}

class ServerTimeTest : public TabletTest {};

TEST_F(ServerTimeTest, AHeadsetIsToldTheTimeOncePerConnection) {
    const ServerSystemTimeService systemTime(server);
    for (int connection = 0; connection < 2; ++connection) {
        ScriptedPeer& headset = AddPeer("127.0.0.11");
        headset.Connect();
        ASSERT_TRUE(RunUntil([&] { return headset.IsConnected(); }));
        headset.Send(ClientIdentityMsg{"one"});
        ASSERT_TRUE(RunUntil([&] { return !headset.All<ServerDateTimeMsg>().empty(); }));

        // Changing the client's entry, to 50 and in the next round to 51, must not make the
        // service send the time again.
        actions.RequestSetClientBatteryData("one", 50 + connection, false);
        Frames();
        // This message is a marker: once it is here, a second time message sent before it should
        // have arrived as well.
        server.SendMessageToClient("one", StartFirmwareUpdate());
        ASSERT_TRUE(RunUntil([&] { return !headset.All<StartFirmwareUpdate>().empty(); }));
        EXPECT_EQ(headset.All<ServerDateTimeMsg>().size(), 1);

        // The server has to notice the loss before "one" connects again, so that the next round is
        // a new connection.
        RemovePeer(headset);
        ASSERT_TRUE(RunUntil([&] { return !IsConnected("one"); }));
    }
}

class UpdateNoticesTest : public UiTest {
protected:
    // Gives the dialog that the change brings up, and closes it.
    std::string Publish() {
        Frames(2);
        const std::string dialog = OpenDialog();
        // The dialog is read before it is hidden. The second that follows lets it close, so that
        // the next call does not find it still open.
        dialogs.Hide();
        Advance(1s);
        return dialog;
    }

    // The id stays the same, so repeated calls update one entry in the client list, as further
    // discovery requests from one headset would.
    std::string Hear(const std::string& version, UpdateStatus status) {
        const DiscoveryRequest request{
            .ClientId = "one", .IpAddress = "10.0.0.23", .BuildVersion = version, .UpdateStatus = status};
        OrinRedux::Dispatch(NetworkClientInfoListStateActions::AddOrUpdateClientByDiscovery(request, 0));
        return Publish();
    }

    static bool IsFlagged() { return State().NetworkClientInfoListState.GetClient("one")->ShouldUpdate; }

    HeadsetAppVersionWatcher watcher;
    HeadsetUpdateNotificationService notices{dialogs};
};

TEST_F(UpdateNoticesTest, AnotherVersionIsFlaggedAndEachOutcomeIsToldOnce) {
    using enum UpdateStatus;
    Hear("", None);
    toasts.Shown.clear();  // A new headset has a toast of its own.
    Hear(context.QualifiedVersion(), None);
    EXPECT_FALSE(IsFlagged());
    Hear("0.1.0", None);
    Hear("0.1.0", None);
    EXPECT_TRUE(IsFlagged());

    // A failure is told by a dialog, a started download and a completed update by toasts. The
    // "#23" in the first toast is the last part of the address.
    EXPECT_EQ(Hear("0.1.0", Failed), "Dialog/Description/HeadsetUpdateError");
    EXPECT_EQ(Hear("0.1.0", Failed), "");
    Hear("0.1.0", DownloadingApk);
    Hear(context.QualifiedVersion(), Completed);
    Hear(context.QualifiedVersion(), Completed);
    EXPECT_THAT(toasts.Shown,
                ElementsAre(RecordedToasts::Toast{ToastType::Info, "Dialog/Description/HeadsetUpdateStarted", "#23"},
                            RecordedToasts::Toast{ToastType::Success, "Dialog/Description/HeadsetUpdateSuccess"}));
}

TEST_F(UpdateNoticesTest, EachEndOfAFirmwareUpdateHasItsDialog) {
    using enum FirmwareUpdateStatus;
    AddHeadset("one", "10.0.0.23");
    // After a notice, another end stays silent until a status such as None or Starting has come
    // between: FileNotFound right after Failed says nothing, but after None it gets its dialog.
    const std::pair<FirmwareUpdateStatus, std::string> steps[] = {
        {Rebooting, ""}, {Failed, "Error"},      {FileNotFound, ""}, {None, ""},        {FileNotFound, "FileNotFound"},
        {Starting, ""},  {UpToDate, "UpToDate"}, {None, ""},         {Done, "Success"},
    };
    for (const auto& [status, notice] : steps) {
        actions.RequestSetClientFirmwareUpdateState("one", {status});
        EXPECT_EQ(Publish(), notice.empty() ? "" : "Dialog/Description/HeadsetFirmwareUpdate" + notice)
            << EnumName(status);
    }
}

}  // namespace
}  // namespace corvane
