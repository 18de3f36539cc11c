// The show protocol between processes. Where an operator is needed, or a look into a store, the test's own process is
// that one device.
#include <thread>

#include "core/files/file_io_utility.h"
#include "end_to_end/harness/operator_screen_fixture.h"
#include "engine/scene/scene.h"
#include "engine/text/format.h"
#include "net/network_fixtures.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "views/logs/log_history.h"

namespace corvane {
namespace {

using testing::HasSubstr;

constexpr auto Greeting =
    "Received ConnectionControlMsg: [ConnectionCmd: Identify, BonjourText: Greetings, please identify!]";

void RememberHeadsets(ShowFloor& floor, std::string_view ids, std::string_view addresses) {
    PutFile(floor.Control() / "persistent/config.ini",
            Format("[Network]\nAutoConnectClientIds={0}\nAutoConnectClientIps={1}\n", ids, addresses));
}

// What the process holds in memory now.
long ResidentKilobytes(RunningApp& app) {
    const std::string status = ContentOf(Format("/proc/{0}/status", app.Process().Id()));
    return std::stol(status.substr(status.find("VmRSS:") + 6));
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

// Passes datagrams between a headset and the tablet on a thread of its own, so that it keeps doing so whatever the
// test waits for.
class BadWifi {
public:
    explicit BadWifi(IpEndPoint server) : relay(std::move(server)) {}

    IpEndPoint EndPoint() const { return relay.EndPoint(); }
    // Ends the relaying; the counts hold still from then on.
    const LossyRelay::Counts& End() {
        pumping.request_stop();
        if (pumping.joinable()) pumping.join();
        return relay.Mishaps();
    }

private:
    LossyRelay relay;
    std::jthread pumping{[this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            relay.Pump();
            std::this_thread::sleep_for(1ms);
        }
    }};
};

class BadWifiTest : public OperatorScreenTest {
protected:
    BadWifiTest() : OperatorScreenTest(Content::None) {}

    // The tablet tells headsets to connect through the relay in place of its own port.
    void AdvertiseRelay() {
        auto* server = Scene::Current().Root().GetComponentInChildren<VeloraNetworkServer>();
        ASSERT_TRUE(screen->WaitUntil([&] { return server->IsServerActive(); }));
        Scene::Current().Root().GetComponentInChildren<VeloraNetworkDiscovery>()->StartServerBroadcast(
            server->NetworkClientManagement(), VeloraNetworkDiscovery::VeloraDiscoveryPort, wifi.EndPoint().Port);
    }

    BadWifi wifi{{"127.0.0.1", NetworkConstants::DefaultTransportPort}};
};

// Each message on the show channel waits for all that were sent before it. A headset logs what it is told, which shows
// from outside what came and in which order; it follows the space warp switch with a call to its device.
TEST_F(BadWifiTest, AHeadsetGetsALargeStateAndEveryUpdateInOrder) {
    Launch();
    screen->WaitUntilGone("LoadingScreen");
    AdvertiseRelay();
    const auto headset = ConnectHeadset();
    auto* server = Scene::Current().Root().GetComponentInChildren<VeloraNetworkServer>();
    auto& actions = ServiceLocator::Get<IActionMap>();

    constexpr int Updates = 100;
    bool spaceWarp = OrinRedux::State().HeadsetState.SpaceWarpEnabled;
    for (int number = 1; number <= Updates; ++number) {
        actions.RequestSetHeadsetSpaceWarpEnabled(spaceWarp = !spaceWarp);
        if (number == Updates / 2) actions.RequestTriggersSetAll(HugeTriggerState());
        app->Engine().RunFrame();
        server->SendMessageToClient("headset-1",
                                    ConnectionControlMsg{{}, ConnectionCmd::Maintain, Format("#{0}", number)});
    }
    ASSERT_GT(EncodeMessage(TriggerStateUpdateMsg{{}, OrinRedux::State().TriggerState}).size(), 100'000u);
    ASSERT_TRUE(Soon([&] { return headset->CountInLog(Format("BonjourText: #{0}]", Updates)) > 0; }));

    const std::string lines = headset->Log();
    std::size_t position = 0;
    for (int number = 1; number <= Updates; ++number) {
        position = lines.find(Format("BonjourText: #{0}]", number), position);
        ASSERT_NE(position, std::string::npos) << number;
    }
    EXPECT_EQ(headset->CountInLog("BonjourText: #"), Updates);
    EXPECT_EQ(headset->CountInLog("Skipped a bad message"), 0);
    EXPECT_EQ(headset->CountInLog("Client error("), 0);
    // What arrives within one of the headset's frames is applied at once, so it ends with the last value.
    EXPECT_TRUE(Soon([&] {
        const auto calls = headset->Calls("SetSpaceWarp");
        return !calls.empty() && calls.back()["arguments"]["enabled"] == spaceWarp;
    }));
    const auto mishaps = wifi.End();
    EXPECT_GT(mishaps.Dropped, 20);
    EXPECT_GT(mishaps.Duplicated, 20);
    EXPECT_GT(mishaps.Reordered, 20);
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

TEST(Networking, ARestartedTabletLeavesTheVisitorsTheVehicleThatTheySee) {
    ShowFloor floor(Content::SampleShow);
    RememberHeadsets(floor, "headset-1", "127.0.0.11");
    PutFile(floor.Headset(1) / "headset.json", R"({"anchors": [{"uuid": "showroom"}]})");
    auto control = floor.StartControl();
    const auto headset = floor.StartHeadset(1);
    ASSERT_TRUE(headset->WaitForLog("Vehicle spawned: '"));

    EXPECT_EQ(control->Terminate(), 0);
    control = floor.StartControl();
    // Once the headset has the restored show, and has synchronised with the tablet again.
    ASSERT_TRUE(headset->WaitForLog("Updated domain collection: Halvane", 2));
    ASSERT_TRUE(headset->WaitForLog("sync status changed Done", 2));
    EXPECT_EQ(headset->CountInLog("Despawning vehicle: '"), 0);
    EXPECT_EQ(headset->CountInLog("Vehicle spawned: '"), 1);
}

// Each bad message is logged, and the log's queue hands out one line a frame to each of its readers: a flood of them
// is queued for a while. Memory is measured once the queue has caught up, after a warm-up: the sanitizer's allocator
// grows its caches over the first few thousand messages, where a plain build stays within a few kilobytes.
constexpr int WarmUpRounds = 300;
constexpr int MeasuredRounds = 50;
// A few pages for each size class of the allocator that the rounds touch.
constexpr long AllocatorNoiseKilobytes = 192;

// The smaller growth of two equal stretches of rounds. A leak grows both alike, where the allocator takes a fresh
// block for one of its caches now and then, in one stretch or the other.
long LeastGrowth(long start, long middle, long end) {
    return std::min(middle - start, end - middle);
}

// The bad messages that the lines tell of, or the lines of other kinds that a sender caused too: a sender's flood is
// logged up to its budget of lines, and the lines that tell how many of its lines were left out count the rest.
int CountBadMessages(std::string_view lines,
                     std::initializer_list<std::string_view> kinds = {"Skipped a bad message"}) {
    constexpr std::string_view LeftOut = "Left out ";
    int count = 0;
    for (const std::string_view kind : kinds) {
        for (size_t at = lines.find(kind); at != std::string::npos; at = lines.find(kind, at + 1)) ++count;
    }
    for (size_t at = lines.find(LeftOut); at != std::string::npos; at = lines.find(LeftOut, at + 1)) {
        count += std::atoi(lines.data() + at + LeftOut.size());
    }
    return count;
}

// Of the device's own log files.
int CountBadMessagesInLogFiles(const std::filesystem::path& device,
                               std::initializer_list<std::string_view> kinds = {"Skipped a bad message"}) {
    int count = 0;
    for (const auto& file : FileIoUtility::GetFiles(device / "persistent/Logs/Local", "*.log")) {
        count += CountBadMessages(ContentOf(file), kinds);
    }
    return count;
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

    // Pumps the peers until the condition on the log files holds, which may take a few minutes. Since the files grow
    // long, it is tested twice a second.
    [[nodiscard]] bool UntilLogFiles(const std::function<bool()>& condition) {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + 4min;
        while (!condition()) {
            const auto next = Clock::now() + 500ms;
            if (next > deadline) return false;
            std::ignore = RunUntil([&] { return Clock::now() >= next; });
        }
        return true;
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
    floor.ReuseFreedMemoryAtOnce();
    const auto control = floor.StartControl();
    ScriptedPeer& peer = Join(*control, "rogue", "127.0.0.11");
    const auto packets = BadPackets("rogue");
    // Its refused reports share its budget of lines with its bad messages.
    const std::initializer_list<std::string_view> caused = {"Skipped a bad message", "Dropped "};
    const int linesPerRound = std::ssize(packets) + 2;
    int rounds = 0, runs = 0;
    // Each run ends with a colour, which the tablet shares once it has handled all that came before.
    const auto run = [&](int count) {
        for (; count > 0; --count, ++rounds) {
            for (const WireBytes& packet : packets) peer.SendBytes(packet);
            peer.Send(ClientLogMsg{{}, "rogue"});
            peer.Send(SetClientBatteryDataRequestMsg{{}, "another", 1});
        }
        const auto color = Format("valid-{0}", ++runs);
        peer.Send(SetVehicleExteriorColorRequestMsg{{}, color});
        EXPECT_TRUE(Sees(peer, color));
        EXPECT_TRUE(UntilLogFiles(
            [&] { return CountBadMessagesInLogFiles(floor.Control(), caused) == rounds * linesPerRound; }));
        return ResidentKilobytes(*control);
    };
    run(1);
    EXPECT_EQ(control->CountInLog("Skipped a bad message"), std::ssize(packets));
    EXPECT_EQ(control->CountInLog("it has no entry"), 1);
    EXPECT_EQ(control->CountInLog("it names 'another', but comes from 'rogue'"), 1);

    // The tablet's log view also keeps the latest few thousand lines.
    const long warm = run(std::max<int>(WarmUpRounds, LogHistory::MaxEntries / linesPerRound + 1));
    const long middle = run(MeasuredRounds);
    const long after = run(MeasuredRounds);
    EXPECT_TRUE(control->Process().IsRunning());
    EXPECT_EQ(CountBadMessages(control->Log(), caused), rounds * linesPerRound);
    EXPECT_LT(LeastGrowth(warm, middle, after), AllocatorNoiseKilobytes) << "over " << MeasuredRounds << " rounds";
}

TEST_F(VisitorTest, AHeadsetShrugsOffBadMessages) {
    ScriptedPeer& tablet = AddPeer("127.0.0.1", VeloraNetworkDiscovery::VeloraDiscoveryPort);
    tablet.Answer = SampleResponse(tablet.Uri(), OwnVersion());
    floor.ReuseFreedMemoryAtOnce();
    const auto headset = floor.StartHeadset();
    ASSERT_TRUE(RunUntil([&] { return tablet.IsConnected(); }));
    const auto packets = BadPackets("");
    int rounds = 0;
    // Each run ends with a request for the headset's identity, which it answers once it has handled all before it.
    const auto run = [&](int count) {
        for (; count > 0; --count, ++rounds) {
            for (const WireBytes& packet : packets) tablet.SendBytes(packet);
            tablet.Send(VeloraStateMsg());
            tablet.Send(VehicleStateUpdateMsg());
        }
        const auto answers = tablet.All<ClientIdentityMsg>().size();
        tablet.Send(ConnectionControlMsg{{}, ConnectionCmd::Identify});
        EXPECT_TRUE(RunUntil([&] { return tablet.All<ClientIdentityMsg>().size() > answers; }));
        // The headset's log goes partly to its files and partly to the tablet.
        const auto caughtUp = [&] {
            int sent = 0;
            for (const ClientLogMsg& message : tablet.All<ClientLogMsg>()) {
                if (message.LogEntry) sent += CountBadMessages(message.LogEntry->Message);
            }
            return sent + CountBadMessagesInLogFiles(floor.Headset()) == rounds * std::ssize(packets);
        };
        EXPECT_TRUE(UntilLogFiles(caughtUp));
        return ResidentKilobytes(*headset);
    };
    run(1);
    EXPECT_EQ(headset->CountInLog("Skipped a bad message"), std::ssize(packets));
    EXPECT_EQ(headset->CountInLog("a sub-state is null"), 2);

    const long warm = run(WarmUpRounds);
    const long middle = run(MeasuredRounds);
    const long after = run(MeasuredRounds);
    EXPECT_TRUE(headset->Process().IsRunning());
    EXPECT_EQ(CountBadMessages(headset->Log()), rounds * std::ssize(packets));
    EXPECT_LT(LeastGrowth(warm, middle, after), AllocatorNoiseKilobytes) << "over " << MeasuredRounds << " rounds";
}

}  // namespace
}  // namespace corvane
