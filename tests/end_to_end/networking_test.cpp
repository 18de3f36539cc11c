// The show protocol between processes. Where an operator is needed, or a look into a store, the test's own process is
// that one device.
#include "core/files/file_io_utility.h"
#include "end_to_end/harness/show_floor.h"
#include "engine/text/format.h"
#include "net/network_fixtures.h"

namespace corvane {
namespace {

using testing::HasSubstr;

constexpr auto Greeting =
    "Received ConnectionControlMsg: [ConnectionCmd: Identify, BonjourText: Greetings, please identify!]";

void RememberHeadsets(ShowFloor& floor, std::string_view ids, std::string_view addresses) {
    PutFile(floor.Control() / "persistent/config.ini",
            Format("[Network]\nAutoConnectClientIds={0}\nAutoConnectClientIps={1}\n", ids, addresses));
}

// The most memory that the process has ever asked for, touched or not.
long PeakMegabytes(RunningApp& app) {
    const std::string status = ContentOf(Format("/proc/{0}/status", app.Process().Id()));
    return std::stol(status.substr(status.find("VmPeak:") + 7)) / 1024;
}

class OperatorTest : public TabletTest {
protected:
    bool Logs(RunningApp& app, std::string_view text, int times = 1) {
        return RunUntil([&] { return app.CountInLog(text) >= times; });
    }

    void Invite(const std::string& id) {
        ASSERT_TRUE(RunUntil([&] { return Client(id) != nullptr; }));
        actions.RequestSetClientAutoConnectFlag(id, true);
        ASSERT_TRUE(RunUntil([&] { return IsConnected(id); }));
    }

    ShowFloor floor;
};

TEST_F(OperatorTest, AHeadsetIsListedJoinsOnceFlaggedAndLeavesOnceUnflagged) {
    PatchPackageFile(floor.Headset(2), "version.json", {{"minor", "99"}});
    const auto headset = floor.StartHeadset(1);
    const auto stranger = floor.StartHeadset(2);
    ASSERT_TRUE(RunUntil([&] { return Clients().size() == 2; }));
    actions.RequestSetClientAutoConnectFlag("headset-2", true);
    ASSERT_TRUE(RunUntil([&] { return log.Count("DiscoveryRequest from: 127.0.0.11") >= 2; }));
    EXPECT_EQ(headset->CountInLog("Connecting to"), 0);

    Invite("headset-1");
    EXPECT_EQ(headset->CountInLog(Greeting), 1);
    EXPECT_EQ(Client("headset-1")->DisplayName(), "Headset #11");

    actions.RequestSetClientAutoConnectFlag("headset-1", false);
    EXPECT_TRUE(Logs(*headset, "ConnectionCmd: Disconnect, BonjourText: Goodbye"));
    EXPECT_TRUE(RunUntil([&] { return !IsConnected("headset-1"); }));
    EXPECT_TRUE(Logs(*headset, "Started server discovery", 2));

    EXPECT_TRUE(RunUntil([&] { return log.Count("DiscoveryRequest from: 127.0.0.12") >= 3; }));
    EXPECT_EQ(stranger->CountInLog("Received invitation"), 0);
    EXPECT_EQ(headset->CountInLog("Connected to server"), 1);
}

TEST_F(OperatorTest, AHeadsetOnBadWifiGetsEverythingInOrder) {
    const LossyRelay& relay = AddRelay({"127.0.0.1", 7777});
    discovery.StartServerBroadcast(server.NetworkClientManagement(), VeloraNetworkDiscovery::VeloraDiscoveryPort,
                                   relay.EndPoint().Port);
    const auto headset = floor.StartHeadset();
    Invite("headset-1");

    // A headset logs what it is greeted with, which shows from outside that a large message came whole.
    const std::string large(60'000, 'x');
    actions.RequestTriggersSetAll(HugeTriggerState());
    Frames();
    for (int number = 1; number <= 100; ++number) {
        actions.RequestSetVehicleScale(number);
        server.SendMessageToClient(
            "headset-1",
            ConnectionControlMsg{{}, ConnectionCmd::Maintain, Format("#{0}{1}", number, number == 50 ? large : "")});
        Frames();
    }
    ASSERT_TRUE(Logs(*headset, "BonjourText: #100]"));

    const std::string lines = headset->Log();
    std::size_t position = 0;
    for (int number = 1; number <= 100; ++number) {
        position = lines.find(Format("BonjourText: #{0}{1}]", number, number == 50 ? large : ""), position);
        ASSERT_NE(position, std::string::npos) << number;
    }
    EXPECT_EQ(headset->CountInLog("BonjourText: #"), 100);
    EXPECT_EQ(headset->CountInLog("Skipped a bad message"), 0);
    EXPECT_GT(relay.Mishaps().Dropped, 10);
}

TEST(Networking, FlaggedHeadsetsOutliveACrashOfTheTabletAndTheirLogsArriveOnIt) {
    ShowFloor floor;
    RememberHeadsets(floor, "headset-1;headset-2", "127.0.0.11;127.0.0.12");
    const auto crashing = floor.StartControl();
    const auto first = floor.StartHeadset(1);
    const auto second = floor.StartHeadset(2);
    ASSERT_TRUE(crashing->WaitForLog("Client identified itself", 2));

    const auto hasRemoteLog = [&](std::string_view pattern) {
        return std::ranges::any_of(FileIoUtility::GetFiles(floor.Control() / "persistent/Logs/Remote", pattern),
                                   [](const auto& file) {
                                       return ContentOf(file).starts_with("ClientId: headset-") &&
                                              ContentOf(file).find(" [Info] (") != std::string::npos;
                                   });
    };
    EXPECT_TRUE(Eventually(
        [&] { return hasRemoteLog("*_Client_Headset #11_*.log") && hasRemoteLog("*_Client_Headset #12_*.log"); }));

    crashing->Kill();
    const auto control = floor.StartControl();
    EXPECT_TRUE(control->WaitForLog("Client identified itself: ClientId: headset-1"));
    EXPECT_TRUE(control->WaitForLog("Client identified itself: ClientId: headset-2"));
    EXPECT_GE(first->CountInLog("Client error(Timeout)"), 1);

    EXPECT_EQ(first->Terminate(), 0);
    EXPECT_THAT(ContentOf(FileIoUtility::GetFiles(floor.Headset(1) / "persistent/Logs/Local").at(0)),
                HasSubstr("Corvane version"));
}

class VisitorTest : public HeadsetTest {
protected:
    ScriptedPeer& Join(RunningApp& control, const std::string& id, const std::string& address) {
        EXPECT_TRUE(control.WaitForLog("Server broadcast started"));
        control.WaitUntilStarted();
        ScriptedPeer& peer = AddPeer(address);
        peer.Connect();
        EXPECT_TRUE(RunUntil([&] { return peer.Received.size() >= 2; }));
        peer.Send(ClientIdentityMsg{id});
        return peer;
    }

    // Whether the colour comes back from the tablet.
    bool Sees(const ScriptedPeer& peer, const std::string& colorId) {
        return RunUntil([&] {
            return std::ranges::any_of(peer.All<VehicleStateUpdateMsg>(), [&](const auto& update) {
                return update.State->ActiveExteriorColorId == colorId;
            });
        });
    }

    ShowFloor floor;
};

TEST_F(VisitorTest, AColourReachesASecondHeadsetAndALateJoinerHasTheSameState) {
    RememberHeadsets(floor, "visitor", "127.0.0.20");
    const auto control = floor.StartControl();
    ScriptedPeer& early = Join(*control, "early", "127.0.0.11");
    autoConnector.Run();
    ASSERT_TRUE(RunUntil([&] { return log.Contains(Greeting); }, 5ms));

    client.SendStateRequest(SetVehicleExteriorColorRequestMsg{{}, "crimson"});
    EXPECT_TRUE(Sees(early, "crimson"));

    // The tablet may still be settling, so a joiner that came at a bad moment is followed by another.
    EXPECT_TRUE(RunUntil([&] {
        ScriptedPeer& late = Join(*control, "late", "127.0.0.12");
        const WireBytes fullState = EncodeMessage(late.Received.at(1));
        RemovePeer(late);
        return fullState == SharedStateBytes(State());
    }));
    EXPECT_EQ(State().VehicleState.ActiveExteriorColorId, "crimson");
}

TEST_F(VisitorTest, ChangesThatReachTheTabletInOneFrameComeBackAsOneUpdate) {
    const auto control = floor.StartControl();
    ScriptedPeer& peer = Join(*control, "hasty", "127.0.0.11");
    // Nothing leaves before the next frame, so these share a datagram.
    for (const char* color : {"first", "second", "last"}) peer.Send(SetVehicleExteriorColorRequestMsg{{}, color});
    ASSERT_TRUE(Sees(peer, "last"));
    for (const auto& update : peer.All<VehicleStateUpdateMsg>()) {
        EXPECT_THAT(update.State->ActiveExteriorColorId, testing::Not(testing::AnyOf("first", "second")));
    }
}

TEST_F(VisitorTest, TheTabletShrugsOffBadMessages) {
    const auto control = floor.StartControl();
    ScriptedPeer& peer = Join(*control, "rogue", "127.0.0.11");
    const long before = PeakMegabytes(*control);
    const auto packets = BadPackets("rogue");
    for (const WireBytes& packet : packets) peer.SendBytes(packet);
    peer.Send(ClientLogMsg{{}, "rogue"});
    peer.Send(SetClientBatteryDataRequestMsg{{}, "another", 1});
    peer.Send(SetVehicleExteriorColorRequestMsg{{}, "valid"});

    EXPECT_TRUE(Sees(peer, "valid"));
    EXPECT_EQ(control->CountInLog("Skipped a bad message"), std::ssize(packets));
    EXPECT_EQ(control->CountInLog("it has no entry"), 1);
    EXPECT_EQ(control->CountInLog("it names 'another', but comes from 'rogue'"), 1);
    EXPECT_LT(PeakMegabytes(*control) - before, 400);
}

TEST_F(VisitorTest, AHeadsetShrugsOffBadMessages) {
    ScriptedPeer& tablet = AddPeer("127.0.0.1", VeloraNetworkDiscovery::VeloraDiscoveryPort);
    tablet.Answer = SampleResponse(tablet.Uri(), OwnVersion());
    const auto headset = floor.StartHeadset();
    ASSERT_TRUE(RunUntil([&] { return tablet.IsConnected(); }));
    const long before = PeakMegabytes(*headset);
    const auto packets = BadPackets("");
    for (const WireBytes& packet : packets) tablet.SendBytes(packet);
    tablet.Send(VeloraStateMsg());
    tablet.Send(VehicleStateUpdateMsg());
    tablet.Send(ConnectionControlMsg{{}, ConnectionCmd::Identify});

    EXPECT_TRUE(RunUntil([&] { return !tablet.All<ClientIdentityMsg>().empty(); }));
    EXPECT_EQ(headset->CountInLog("Skipped a bad message"), std::ssize(packets));
    EXPECT_EQ(headset->CountInLog("a sub-state is null"), 2);
    EXPECT_LT(PeakMegabytes(*headset) - before, 400);
}

}  // namespace
}  // namespace corvane
