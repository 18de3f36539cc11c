/*
 * Drives the tablet's server over loopback sockets with scripted peers, and checks what reaches
 * the store, the wire and the log. A test connects or joins a peer, sends messages and calls
 * Settle, whose marker travels through the server and back, so the expectations run once the
 * earlier messages have been handled. Waits run frames, and the frames pump both ends. The later
 * tests flood the tablet from chosen addresses and check that the log lines so caused count
 * against the sender's budget; the table OutsideLines drives them, and is itself compared with the
 * documentation.
 */
#include <algorithm>
#include <cmath>
#include <list>
#include <mutex>
#include <set>

#include "core/logging/outside_log.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel_wrapper.h"
#include "engine/text/format.h"
#include "model/triggers/i_trigger_service.h"
#include "net/discovery/discovery_codec.h"
#include "net/network_fixtures.h"
#include "net/wire/message_text.h"
#include "support/files.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// ServerTest wraps this in a StrictMock, so a call that a test does not expect fails it. The test
// that sends a trigger duration of NaN relies on that: it sets no expectation, and a call would be
// the failure.
class MockTriggers : public ITriggerService {
public:
    MOCK_METHOD(void, CallTrigger, (const std::string&), (override));
    MOCK_METHOD(void, SetTriggerDuration, (const std::string&, float), (override));
    MOCK_METHOD(void, SetTriggerActive, (const std::string&, bool), (override));
    MOCK_METHOD(void, SetProvider, (TriggerProvider&), (override));
};

// The lines that the tablet writes as its own, and not as caused by another device.
class OwnLines final {
public:
    std::ptrdiff_t Count(std::string_view text) const {
        const std::scoped_lock lock(mutex);
        return std::ranges::count_if(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
    }
    std::vector<std::string> Lines() const {
        const std::scoped_lock lock(mutex);
        return lines;
    }

private:
    // Guards the list, which the listener appends to while a test may be reading it. It is mutable
    // so that the const readers can lock it, and they return a count or a copy, never a reference
    // into the list.
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    // Declared after the mutex and the list because its callback uses both from the moment it is
    // registered. Members are built in the order of their declaration and destroyed in reverse.
    const EngineLog::Listener listener{[this](LogLevel, std::string_view message, std::string_view) {
        const std::scoped_lock lock(mutex);
        // Whether a line has an outside cause is a state of the moment, so it is asked here, while
        // the line is being written. The text alone would not tell it later.
        if (!EngineLog::OutsideCause::IsActive()) lines.emplace_back(message);
    }};
};

// A started tablet with a mocked trigger service, and a spare peer that asks through discovery.
// The asker has an address apart from the default of Connect and Join, and it does not connect by
// itself. The connection numbers that some tests expect in the log, such as (1) or (4), therefore
// start with the test's own first connection.
class ServerTest : public TabletTest {
protected:
    ServerTest() { Provide<ITriggerService>(triggers); }

    void Expect(const std::function<bool()>& condition) {
        // Throws instead of recording a failure, so that a test ends at the first wait that does
        // not succeed and does not go on to read an empty list or a client that is not there.
        if (!RunUntil(condition, 0s)) throw std::runtime_error("The network did not get there");
    }

    ScriptedPeer& Connect(const std::string& address = "127.0.0.11") {
        ScriptedPeer& peer = AddPeer(address);
        peer.Connect();
        // A new connection is greeted with two messages, the request to identify itself and the
        // whole state. Once both are here, a test can clear Received and count what follows. While
        // the state is held back the second one does not come, so a test of that has to connect by
        // hand.
        Expect([&] { return peer.Received.size() >= 2; });
        return peer;
    }

    // Identifies the peer under its real address and the tablet's own version, so neither adds a
    // complaint to the log. It returns once the identity has been handled, whether or not the id
    // was granted; the tests check that themselves.
    ScriptedPeer& Join(const std::string& id, const std::string& address = "127.0.0.11") {
        ScriptedPeer& peer = Connect(address);
        peer.Send(ClientIdentityMsg{id, "Visor", address, OwnVersion()});
        Settle(peer);
        return peer;
    }

    // Returns once the server has handled all that the peer sent, and the peer has all that was sent to it.
    void Settle(ScriptedPeer& peer) {
        // A fresh mark for each call, since an update left in Received by an earlier call would
        // satisfy the wait at once if the value were the same. The third call sends "3" and waits
        // until the newest vehicle update says "3". A connection keeps its order, so what the peer
        // sent before the mark has been handled by then. The call leaves its mark in the store as
        // the active colour, and an update in the peer's Received.
        const std::string mark = std::to_string(++marks);
        peer.Send(SetVehicleExteriorColorRequestMsg{{}, mark});
        Expect([&] {
            const auto updates = peer.All<VehicleStateUpdateMsg>();
            return !updates.empty() && updates.back().State->ActiveExteriorColorId == mark;
        });
    }

    void Leave(ScriptedPeer& peer) {
        // Earlier disconnections may have been logged already, so the wait is for one more than
        // were there before. The peer is destroyed on the way, and its reference must not be used
        // afterwards. The wait needs the line to be written: after Exhaust has spent the address's
        // budget it would not come, so the rows of OutsideLines remove their peers in another way.
        const int before = log.Count("Client disconnected");
        RemovePeer(peer);
        Expect([&] { return log.Count("Client disconnected") > before; });
    }

    DiscoveryResponse Ask(const DiscoveryRequest& request) {
        // Cleared first, so that the datagram read below answers this request and not an earlier
        // one. Where the tablet stays silent, as for an id that is connected from another address,
        // the wait throws; such a test broadcasts by hand and waits for the answer to a second
        // request.
        asker.Datagrams.clear();
        asker.Broadcast(request);
        Expect([&] { return !asker.Datagrams.empty(); });
        return DiscoveryResponseExtensions::ReadDiscoveryResponse(asker.Datagrams[0].Bytes).value();
    }

    void RestartTablet() {
        // The server stops before the device restarts and starts again after it, so what the
        // client list then shows comes from the remembered lists and not from the connections
        // before.
        server.StopNetworkServer();
        device.Restart();
        server.StartNetworkServer();
    }

    static std::vector<std::string> Names(const std::vector<AnyMsg>& messages) {
        std::vector<std::string> names;
        for (const AnyMsg& message : messages) names.emplace_back(MessageName(message));
        return names;
    }

    testing::StrictMock<MockTriggers> triggers;
    ScriptedPeer& asker = AddPeer("127.0.0.30");
    int marks = 0;
};

TEST_F(ServerTest, GreetsThenSendsTheLiveStateAndTrustsTheConnectionsAddress) {
    const auto& connected = Record(server.OnClientConnected().AsStream());
    // Set before the peer connects, so that the greeting has to carry the state of the moment. The
    // check below encodes the store again and compares the bytes, and a state captured when the
    // server started would differ.
    actions.RequestSetActiveVehicle("coupe");
    ScriptedPeer& peer = Connect();
    EXPECT_EQ(MessageText(peer.Received[0]), "ConnectionCmd: Identify, BonjourText: Greetings, please identify!");
    EXPECT_EQ(EncodeMessage(peer.Received[1]), SharedStateBytes(State()));
    EXPECT_EQ(connected.size(), 1U);

    // The identity claims an address that is not the one its connection comes from. The record
    // keeps the connection's address, and the claim is told in the log.
    peer.Send(ClientIdentityMsg{"a", "Visor", "10.9.9.9", OwnVersion()});
    Expect([&] { return IsConnected("a"); });
    EXPECT_EQ(Client("a")->IpAddress, "127.0.0.11");
    EXPECT_EQ(log.Count("Client self-reported wrong IP address: 10.9.9.9"), 1);
}

TEST_F(ServerTest, OneFrameSendsOneUpdateForEachChangedSharedSubState) {
    ScriptedPeer& peer = Connect();
    peer.Received.clear();
    // Six requests fall into one frame. The two scales fold into one update with the last value,
    // 97, and the two skybox requests fold into one environment update. The screensaver delay
    // causes no update at all. The updates leave in the order of the sub-states, so the domains
    // come first although they were requested late.
    actions.RequestSetActiveSkybox("dusk");
    actions.RequestSetVehicleScale(95);
    actions.RequestSetSkyboxExposure(2);
    actions.RequestSetVehicleScale(97);
    actions.RequestSetDomains({"brand"});
    actions.RequestSetScreensaverDelay(5);
    Frames();
    // With the proxy disposed of, the scale of 99 changes the store but sends nothing.
    proxy.Dispose();
    actions.RequestSetVehicleScale(99);
    Frames();
    // Serves as an end marker. A connection keeps its order, so an update sent by mistake would
    // stand before this message in the list of names.
    server.SendMessageToAllClients(AssetControlMsg());

    Expect([&] { return !peer.All<AssetControlMsg>().empty(); });
    EXPECT_THAT(Names(peer.Received), ElementsAre("DomainStateUpdateMsg", "VehicleStateUpdateMsg",
                                                  "EnvironmentStateUpdateMsg", "AssetControlMsg"));
    EXPECT_EQ(peer.All<VehicleStateUpdateMsg>().at(0).State->Scale, 97);
    EXPECT_TRUE(log.Contains("Send AssetControlCmd: ForceResyncAssets to all clients"));
}

// A later listener of the same publication may be slow, as one that rewrites a file on a busy disk.
TEST_F(ServerTest, AnUpdateHasLeftBeforeTheLaterListenersOfItsPublication) {
    ScriptedPeer& peer = Connect();
    peer.Received.clear();
    std::vector<std::string> seenByLaterListener;
    Observe(&VeloraState::VehicleState).Subscribe(Lifetime(), [&](const VehicleState&) {
        // The peer is pumped from inside the listener. It can receive the update there only if the
        // server had put it on the socket before this listener ran; an update queued for the end
        // of the frame would arrive too late, and the list of names would be empty.
        peer.Pump();
        seenByLaterListener = Names(peer.Received);
    });
    actions.RequestSetVehicleOriginRotationY(30);
    Frames();
    EXPECT_THAT(seenByLaterListener, ElementsAre("VehicleStateUpdateMsg"));
}
TEST_F(ServerTest, ReportsReachTheStoreAndAreForgottenOnDisconnection) {
    const auto& lines = Record(server.OnClientLogMsgReceived().AsStream());
    const auto& phases = Record(server.OnClientCalibrationStateMsgReceived().AsStream());
    EXPECT_CALL(triggers, SetTriggerDuration("abc", 2));
    EXPECT_CALL(triggers, SetTriggerActive("abc", true));
    ScriptedPeer& peer = Join("h");
    for (const auto& sample : SampleMessages()) peer.Send(sample.Message);
    Settle(peer);

    // These messages are for headsets alone: the whole state, its eight sub-state updates, and the
    // six commands that run from ConnectionControlMsg to StartFirmwareUpdate in the samples. That
    // makes 1 + 8 + 6 = 15 refusals, one line for each.
    EXPECT_EQ(log.Count("it is not meant for the server"), 15);
    EXPECT_EQ(lines.at(0).LogEntry.Message, "m");
    EXPECT_EQ(phases.at(0).CalibrationPhase, Client("h")->CalibrationPhase);
    EXPECT_EQ(Client("h")->BatteryLevel, 100);
    EXPECT_EQ(Client("h")->AssetSyncStatus, AssetSyncStatus::Done);
    EXPECT_EQ(Client("h")->AssetSyncProgress, 0.5f);
    EXPECT_EQ(Client("h")->FirmwareVersion, "5.1");
    EXPECT_EQ(Client("h")->FirmwareUpdateState.Progress, 2);
    EXPECT_EQ(State().HeadsetPosesState.HeadsetPoses.at("h").Position, Vector3(1, 2, 3));

    // The record itself outlives the connection, so Client("h") still finds it. The firmware,
    // calibration and pose that were reported go back to their defaults, so that the tablet does
    // not show old reports for a headset that is away.
    Leave(peer);
    EXPECT_FALSE(IsConnected("h"));
    EXPECT_EQ(Client("h")->FirmwareVersion, "");
    EXPECT_EQ(Client("h")->FirmwareUpdateState, FirmwareUpdateState());
    EXPECT_EQ(Client("h")->CalibrationPhase, CalibrationPhase::None);
    EXPECT_THAT(State().HeadsetPosesState.HeadsetPoses, IsEmpty());
}

TEST_F(ServerTest, AConnectionSpeaksOnlyForTheFirstHeadsetItNames) {
    Join("victim", "127.0.0.12");
    // Makes "a" known through discovery first, so its record exists before the connection speaks
    // for it. The final count of two clients is this one and "victim".
    Ask(SampleRequest("a", OwnVersion()));
    ScriptedPeer& peer = Connect();
    for (const char* unusable : {"  ", "a;b", "a\nb"}) peer.Send(ClientIdentityMsg{unusable});
    // This report comes before any usable identity and names "a", which ties the connection to
    // that id. The report and the identity for "victim" that follow are refused, the identity "a"
    // is accepted, and "other" comes too late.
    peer.Send(SetClientBatteryDataRequestMsg{{}, "a", 40});
    peer.Send(SetClientBatteryDataRequestMsg{{}, "victim", 1});
    peer.Send(ClientIdentityMsg{"victim"});
    peer.Send(ClientIdentityMsg{"a"});
    peer.Send(ClientIdentityMsg{"other"});
    Settle(peer);

    // Six refusals: the three unusable ids, the battery report and the identity for "victim", and
    // the identity "other".
    EXPECT_EQ(log.Errors().size(), 6U);
    EXPECT_EQ(Clients().size(), 2U);
    EXPECT_TRUE(IsConnected("a"));
    EXPECT_EQ(Client("a")->BatteryLevel, 40) << "a report before the identity is normal";
    // A level of -1 stands for none reported, so the forged level of 1 has not reached the record.
    EXPECT_EQ(Client("victim")->BatteryLevel, -1);
    EXPECT_EQ(Client("victim")->IpAddress, "127.0.0.12");
}

TEST_F(ServerTest, DropsNumbersThatAreNotFiniteAndALogMessageWithoutAnEntry) {
    const auto& lines = Record(server.OnClientLogMsgReceived().AsStream());
    ScriptedPeer& peer = Join("a");
    // Each message has its bad number in another field: the position, the rotation, the sync
    // progress, the firmware progress and the trigger's duration. The sixth has no log entry. Each
    // is refused by itself with one error line, and the connection stays usable, since Settle
    // still gets its mark back.
    peer.Send(SetClientPoseRequestMsg{{}, "a", {0, NAN, 0}});
    peer.Send(SetClientPoseRequestMsg{{}, "a", {0, 0, 0}, {0, 0, 0, INFINITY}});
    peer.Send(SetClientAssetSyncProgressMsg{{}, "a", NAN});
    peer.Send(FirmwareUpdateStateMsg{{}, "a", {FirmwareUpdateStatus::Verifying, -INFINITY}});
    peer.Send(SetTriggerDurationRequestMsg{{}, "door", NAN});
    peer.Send(ClientLogMsg{{}, "a"});
    Settle(peer);

    EXPECT_EQ(log.Errors().size(), 6U);
    EXPECT_THAT(State().HeadsetPosesState.HeadsetPoses, IsEmpty());
    EXPECT_EQ(Client("a")->AssetSyncProgress, 0);
    EXPECT_EQ(Client("a")->FirmwareUpdateState, FirmwareUpdateState());
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(ServerTest, AHeadsetWithTwoConnectionsIsReachedOnWhicheverRemains) {
    // Clears the peer's messages, sends one command by id and settles on the same peer. Exactly
    // one command must then have come over that connection, which shows both that it was chosen
    // and that the command was not sent twice.
    const auto expectCommandOn = [&](ScriptedPeer& peer) {
        EXPECT_TRUE(IsConnected("a"));
        peer.Received.clear();
        server.SendMessageToClient("a", StartFirmwareUpdate());
        Settle(peer);
        EXPECT_EQ(peer.All<StartFirmwareUpdate>().size(), 1U);
    };
    ScriptedPeer& first = Join("a");
    ScriptedPeer& second = Join("a");
    expectCommandOn(second);
    Leave(second);
    expectCommandOn(first);

    // The headset now has its first and third connections, and this time the older one ends. The
    // newer one must go on serving the id.
    ScriptedPeer& third = Join("a");
    Leave(first);
    expectCommandOn(third);
    // This fourth connection never identified itself, so at its end there is no client to take it
    // from, and that is logged without an error. The 4 counts the connections made in this test:
    // three joins and this one. The headset stays connected on the third.
    Leave(Connect());
    EXPECT_TRUE(log.Contains("Tried to remove untracked connection '127.0.0.11'(4)"));
    Leave(third);
    EXPECT_FALSE(IsConnected("a"));
    // Sending to a headset that is away does nothing that counts as an error.
    server.SendMessageToClient("a", StartFirmwareUpdate());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ServerTest, SilentConnectionsAreDroppedAndOneAddressHoldsFewPlaces) {
    ScriptedPeer& headset = Join("a");
    std::vector<ScriptedPeer*> idle;
    // Four connections without an identity fill the places of this address. The next ones are
    // connected by the transport and then closed with no greeting: Disconnections counts only the
    // end of a connection that the peer had seen begin, and Received stays empty. The second
    // attempt adds no second line.
    for (int count = 0; count < 4; ++count) idle.push_back(&Connect("127.0.0.13"));
    for (int attempt = 0; attempt < 2; ++attempt) {
        ScriptedPeer& refused = AddPeer("127.0.0.13");
        refused.Connect();
        Expect([&] { return refused.Disconnections == 1; });
        EXPECT_THAT(refused.Received, IsEmpty());
    }
    EXPECT_EQ(log.Count("Refused connections from 127.0.0.13: it holds 4 already"), 1) << "once while it is full";

    // The limit is 5 s. After 4.9 s none has been dropped, and at 5.1 s all four are. The
    // identified headset at the other address is untouched and still answers.
    Advance(4.9s);
    EXPECT_EQ(log.Count("did not identify itself"), 0);
    Advance(0.2s);
    for (ScriptedPeer* peer : idle) Expect([&] { return !peer->IsConnected(); });
    EXPECT_EQ(log.Count("did not identify itself within 5 s"), 4);
    EXPECT_TRUE(IsConnected("a"));
    Settle(headset);
    // Connect would throw if the address were still refused, so this shows that the dropped
    // connections gave their places back.
    Connect("127.0.0.13");
}

TEST_F(ServerTest, TheLinesThatAConnectionCausesCountAsThoseOfItsDevice) {
    // Built before the first peer connects, so that it hears the lines of the connections as well.
    const OwnLines ownLines;
    for (int count = 0; count < 4; ++count) Connect("127.0.0.13");
    ScriptedPeer& refused = AddPeer("127.0.0.13");
    refused.Connect();
    Expect([&] { return refused.Disconnections == 1; });
    // These drops are started by the tablet's clock and not by a packet that has just arrived.
    // Their lines must still count as the device's, which is why the cause is checked for them
    // too.
    Advance(5.1s);
    Expect([&] { return log.Count("Client disconnected: 127.0.0.13") == 4; });

    for (const std::string_view line :
         {"Client connected to server", "Client disconnected", "Refused connections from", "did not identify itself"}) {
        EXPECT_EQ(ownLines.Count(line), 0) << line;
    }
}

TEST_F(ServerTest, AFloodOfRefusedReportsIsFoldedIntoOneLineAndCostsNoLineOfTheTabletsOwn) {
    const OwnLines ownLines;
    ScriptedPeer& rogue = Join("rogue");
    const int burst = static_cast<int>(OutsideLog::AddressLimits.Burst);
    // Chosen beyond the burst, so that a known number of lines finds no room, whatever the burst
    // is set to.
    constexpr int Excess = 500;
    // For another headset, for none, and its identity again.
    for (int count = 0; count < burst + Excess; ++count) {
        if (count % 3 == 2) {
            rogue.Send(ClientIdentityMsg{"rogue", "Visor", "127.0.0.11", OwnVersion()});
        } else {
            rogue.Send(SetClientBatteryDataRequestMsg{{}, count % 3 == 0 ? "another" : "", 40});
        }
    }
    // A line of the tablet's own, caused while the sender's budget is being spent. It must be
    // written once and as its own, since the budget belongs to the address and not to the log as a
    // whole.
    server.SendMessageToAllClients(AssetControlMsg());
    Settle(rogue);
    // Its budget has refilled meanwhile: the next such line tells first what was left out.
    time.Advance(OutsideLog::AddressLimits.FoldInterval);
    rogue.Send(SetClientBatteryDataRequestMsg{{}, "another", 40});
    Settle(rogue);

    // The lines of its connection and of its first identity took two places of the burst, and the last report came
    // after the refill.
    EXPECT_EQ(log.Count("Dropped SetClientBatteryDataRequestMsg from 127.0.0.11") +
                  log.Count("Client identified itself: ClientId: rogue"),
              burst);
    // With a burst of B, the connection and the first identity take two places, and B - 2 lines of
    // the flood are written. Of the B + 500 messages, 502 are thus left out, which is Excess + 2.
    // The sum checked above is B again: the first identity, B - 2 from the flood, and the one
    // report after the refill.
    EXPECT_EQ(log.Count("Left out"), 1);
    EXPECT_TRUE(log.Contains(Format("Left out {0} log lines caused by 127.0.0.11", Excess + 2)));
    EXPECT_EQ(ownLines.Count("Dropped"), 0);
    EXPECT_EQ(ownLines.Count("identified itself"), 0);
    EXPECT_EQ(ownLines.Count("to all clients"), 1);
}

TEST_F(ServerTest, AClaimedIdDoesNotTakeOverAConnectedHeadset) {
    ScriptedPeer& headset = Join("headset-1", "127.0.0.11");
    ScriptedPeer& claimant = Connect("127.0.0.12");
    // The claim is refused, but the claimant's connection stays open, as its Settle shows. Its
    // reports for the claimed id change neither the pose nor the battery level of the real
    // headset.
    claimant.Send(ClientIdentityMsg{"headset-1", "Visor", "127.0.0.12", OwnVersion()});
    claimant.Send(SetClientPoseRequestMsg{{}, "headset-1", {9, 9, 9}});
    claimant.Send(SetClientBatteryDataRequestMsg{{}, "headset-1", 3});
    Settle(claimant);
    EXPECT_EQ(log.Count("'headset-1' is connected from '127.0.0.11'"), 1);

    claimant.Received.clear();
    headset.Received.clear();
    server.SendMessageToClient("headset-1", StartFirmwareUpdate());
    Settle(headset);
    // Both peers are settled before the counts, so that a command sent to the claimant by mistake
    // would have arrived and be seen.
    Settle(claimant);
    EXPECT_EQ(headset.All<StartFirmwareUpdate>().size(), 1U);
    EXPECT_THAT(claimant.All<StartFirmwareUpdate>(), IsEmpty());
    EXPECT_THAT(State().HeadsetPosesState.HeadsetPoses, IsEmpty());
    EXPECT_EQ(Client("headset-1")->BatteryLevel, -1);

    Leave(claimant);
    EXPECT_TRUE(IsConnected("headset-1"));
    EXPECT_EQ(Client("headset-1")->IpAddress, "127.0.0.11");

    // Restarted, it comes back from its own address before its old connection has timed out.
    ScriptedPeer& restarted = Join("headset-1", "127.0.0.11");
    // The old connection is still open here, because its peer has not been removed. A new
    // connection from the same address is taken as the headset's own, and the command goes there.
    server.SendMessageToClient("headset-1", StartFirmwareUpdate());
    Settle(restarted);
    EXPECT_EQ(restarted.All<StartFirmwareUpdate>().size(), 1U);
}

// A squatter took the id while the headset restarted. The address that the operator's flag remembers wins it back at
// once, even once a flag change has written the lists with the address that the client list showed for it then, and
// the lists hold it again.
TEST_F(ServerTest, AHeadsetAtItsRememberedAddressTakesItsIdBackAtOnce) {
    const auto rememberedAddresses = [] {
        return TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIps);
    };
    Leave(Join("headset-1", "127.0.0.11"));
    actions.RequestSetClientAutoConnectFlag("headset-1", true);
    ScriptedPeer& squatter = Join("headset-1", "127.0.0.12");
    EXPECT_TRUE(IsConnected("headset-1")) << "a headset's address may change between restarts";
    // Longer than a restart after an update takes, but not long enough to be remembered there.
    Advance(NetworkClientManagement::TimeToRememberNewAddress - 10s);
    // A second headset, known through discovery alone, is flagged just to have both lists written
    // while the squatter is connected. They now show the squatter's address for headset-1, so its
    // win further down cannot rest on these lists alone.
    Ask(SampleRequest("headset-2", OwnVersion()));
    actions.RequestSetClientAutoConnectFlag("headset-2", true);
    EXPECT_THAT(rememberedAddresses(), ElementsAre("127.0.0.12", "10.0.0.7"));

    ScriptedPeer& headset = AddPeer("127.0.0.11");
    headset.Broadcast(SampleRequest("headset-1", OwnVersion()));
    Expect([&] { return !headset.Datagrams.empty(); });
    // The invitation is given although the id is connected from elsewhere at this moment, since
    // the request comes from the remembered address. Without it the headset would not be told to
    // connect.
    EXPECT_TRUE(DiscoveryResponseExtensions::ReadDiscoveryResponse(headset.Datagrams[0].Bytes)->DoAutoConnectPlease);

    headset.Connect();
    Expect([&] { return headset.Received.size() >= 2; });
    headset.Send(ClientIdentityMsg{"headset-1", "Visor", "127.0.0.11", OwnVersion()});
    // The squatter's connection is closed, not just passed over, so commands for the id have one
    // receiver. The 2 in the line below is the number of that connection, the second of this test.
    Expect([&] { return !squatter.IsConnected(); });
    EXPECT_EQ(log.Count("Dropped 127.0.0.12(2): 'headset-1' is remembered at '127.0.0.11'"), 1);
    EXPECT_TRUE(IsConnected("headset-1"));
    EXPECT_EQ(Client("headset-1")->IpAddress, "127.0.0.11");
    EXPECT_THAT(rememberedAddresses(), ElementsAre("127.0.0.11", "10.0.0.7"));
    server.SendMessageToClient("headset-1", StartFirmwareUpdate());
    Settle(headset);
    EXPECT_EQ(headset.All<StartFirmwareUpdate>().size(), 1U);

    // Back, the squatter only claims the id.
    ScriptedPeer& again = Connect("127.0.0.12");
    // The roles are now reversed: the rightful headset is connected from its remembered address,
    // so the same identity that succeeded before is refused.
    again.Send(ClientIdentityMsg{"headset-1", "Visor", "127.0.0.12", OwnVersion()});
    Settle(again);
    EXPECT_EQ(log.Count("'headset-1' is connected from '127.0.0.11'"), 1);
    // Another flag change writes the lists once more, and the address won back must survive that.
    actions.RequestSetClientAutoConnectFlag("headset-2", false);
    EXPECT_THAT(rememberedAddresses(), ElementsAre("127.0.0.11"));
}

// DHCP gave a flagged headset another address. Once it has held its id there for long enough, connected and
// uncontested, it is remembered there, and the device that now has its old address is only a claimant.
TEST_F(ServerTest, AMovedHeadsetIsRememberedAtItsNewAddressOnceItHasHeldItsIdThere) {
    constexpr Seconds Earned = NetworkClientManagement::TimeToRememberNewAddress;
    const auto remembered = [] {
        return std::pair(TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIds),
                         TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIps));
    };
    using Lists = std::pair<std::vector<std::string>, std::vector<std::string>>;
    // Stands first in both lists, whose entries belong together by position. A new address for
    // headset-1 written at the wrong index would show up here.
    Ask(SampleRequest("headset-0", OwnVersion()));
    actions.RequestSetClientAutoConnectFlag("headset-0", true);
    Leave(Join("headset-1", "127.0.0.11"));
    actions.RequestSetClientAutoConnectFlag("headset-1", true);

    // Its time there counts while it is connected, across its connections.
    Leave(Join("headset-1", "127.0.0.13"));
    Advance(5s);
    ScriptedPeer& first = Join("headset-1", "127.0.0.13");
    // Half of the time is earned before the break, and half and one second after it. The sum
    // passes the limit only if connected time is carried over from one connection to the next. The
    // full period spent away in between earns nothing, as the unchanged lists show.
    Advance(Earned / 2);
    Leave(first);
    Advance(Earned);
    EXPECT_EQ(remembered(), Lists({"headset-0", "headset-1"}, {"10.0.0.7", "127.0.0.11"}));
    ScriptedPeer& moved = Join("headset-1", "127.0.0.13");
    Advance(Earned / 2 + 1s);
    EXPECT_EQ(remembered(), Lists({"headset-0", "headset-1"}, {"10.0.0.7", "127.0.0.13"}));
    EXPECT_EQ(log.Count("Remembered 'headset-1' at '127.0.0.13'"), 1);

    ScriptedPeer& oldAddress = Connect("127.0.0.11");
    oldAddress.Send(ClientIdentityMsg{"headset-1", "Visor", "127.0.0.11", OwnVersion()});
    Settle(oldAddress);
    EXPECT_EQ(log.Count("'headset-1' is connected from '127.0.0.13'"), 1);
    EXPECT_TRUE(moved.IsConnected());
    EXPECT_EQ(Client("headset-1")->IpAddress, "127.0.0.13");
    // Unflagging the other headset writes both lists again and shortens them, and headset-1 must
    // keep its new address in its new position.
    actions.RequestSetClientAutoConnectFlag("headset-0", false);
    EXPECT_EQ(remembered(), Lists({"headset-1"}, {"127.0.0.13"}));
}

// While a flagged headset is away, neither a datagram in its name nor a connection that held its id and ended leaves
// another address in the list; a flag change and a restart then still remember it where it was.
TEST_F(ServerTest, NeitherASpoofNorAnEndedSquatterIsRememberedAfterAFlagChangeAndARestart) {
    Leave(Join("headset-1", "127.0.0.11"));
    actions.RequestSetClientAutoConnectFlag("headset-1", true);

    DiscoveryRequest spoof = SampleRequest("headset-1", OwnVersion());
    // Neither this address nor that of the socket which sends the request is the headset's. Ask
    // returns only with an answer, so the request was handled and still moved no address.
    spoof.IpAddress = "127.0.0.66";
    Ask(spoof);
    EXPECT_EQ(Client("headset-1")->IpAddress, "127.0.0.11");
    Leave(Join("headset-1", "127.0.0.12"));
    // While it was connected the squatter held the id. With its end the record goes back to the
    // remembered address, so the next flag change has the right one to write.
    EXPECT_EQ(Client("headset-1")->IpAddress, "127.0.0.11");

    Ask(SampleRequest("headset-2", OwnVersion()));
    actions.RequestSetClientAutoConnectFlag("headset-2", true);
    // The lists were written anew by the flag change just before, so the restart reads what that
    // write left and not the entries of the first one.
    RestartTablet();
    EXPECT_EQ(NetworkClientManagement::PersistedAddressOf("headset-1"), "127.0.0.11");
    EXPECT_EQ(Client("headset-1")->IpAddress, "127.0.0.11");
}

// A device at a third address that claims a moved headset's id now and then loses each claim, and costs the headset
// none of its time at its new address.
TEST_F(ServerTest, LostClaimsDoNotKeepAMovedHeadsetFromBeingRemembered) {
    constexpr Seconds Earned = NetworkClientManagement::TimeToRememberNewAddress;
    Leave(Join("headset-1", "127.0.0.11"));
    actions.RequestSetClientAutoConnectFlag("headset-1", true);
    ScriptedPeer& moved = Join("headset-1", "127.0.0.13");
    // The time held runs through 0, 1/4, 1/2, 3/4 and 1 of the period: five rounds that each add a
    // quarter, 1.25 periods in all. The headset is connected throughout, so it passes the limit
    // even though a claim falls into each quarter. If a lost claim started the time again, a
    // quarter would be the most it ever reached.
    for (Seconds held{}; held <= Earned; held += Earned / 4) {
        ScriptedPeer& claimer = Connect("127.0.0.14");
        claimer.Send(ClientIdentityMsg{"headset-1", "Visor", "127.0.0.14", OwnVersion()});
        Settle(claimer);
        RemovePeer(claimer);
        Advance(Earned / 4);
    }
    EXPECT_TRUE(moved.IsConnected());
    EXPECT_EQ(log.Count("Remembered 'headset-1' at '127.0.0.13'"), 1);
    EXPECT_EQ(NetworkClientManagement::PersistedAddressOf("headset-1"), "127.0.0.13");
}

// A tablet that waits, as for a permission, must not keep the show from the headsets for good.
TEST_F(ServerTest, AHeldBackStateIsSharedWhenTheRestoreTakesTooLong) {
    // How many times the whole state has reached the headset, once all that was sent before has arrived.
    const auto sharedBy = [&](ScriptedPeer& peer) {
        // The command acts as an end marker: once one more has come than before, a state sent
        // earlier has come as well. The result counts the states since the peer connected, so 1
        // followed by 1 means that none was added.
        const std::size_t commands = peer.All<StartFirmwareUpdate>().size();
        server.SendMessageToClient("a", StartFirmwareUpdate());
        Expect([&] { return peer.All<StartFirmwareUpdate>().size() > commands; });
        return peer.All<VeloraStateMsg>().size();
    };
    server.HoldBackState();
    ScriptedPeer& peer = AddPeer("127.0.0.11");
    peer.Connect();
    // Only the greeting comes while the state is held back, so the wait is for one message and not
    // for the two that Connect expects.
    Expect([&] { return !peer.Received.empty(); });
    peer.Send(ClientIdentityMsg{"a", "Visor", "127.0.0.11", OwnVersion()});
    Expect([&] { return IsConnected("a"); });
    Advance(VeloraNetworkServer::StateHoldBackLimit - 0.2s);
    EXPECT_EQ(sharedBy(peer), 0U);
    // The first step ended 0.2 s before the limit and this one ends 0.1 s after it, so the state
    // must leave between the two checks.
    Advance(0.3s);
    EXPECT_EQ(sharedBy(peer), 1U);
    EXPECT_EQ(log.Count("Shared the state with the headsets: the show was not restored within 5 s"), 1);
    Settle(peer);
    // The state has gone out at the limit already, so releasing it now sends nothing more.
    server.ShareState();
    EXPECT_EQ(sharedBy(peer), 1U);

    // Held back and released at once: the state goes out a second time, and the limit of this hold
    // must not strike later. The count stays at 2, and the log at its one line.
    server.HoldBackState();
    server.ShareState();
    Advance(VeloraNetworkServer::StateHoldBackLimit + 1s);
    EXPECT_EQ(sharedBy(peer), 2U);
    EXPECT_EQ(log.Count("the show was not restored"), 1);
}

// Reports overtake the identity when the greeting is slow to arrive, as over bad Wi-Fi.
TEST_F(ServerTest, ReportsThatOvertakeTheIdentityAreHeldQuietly) {
    const auto& lines = Record(server.OnClientLogMsgReceived().AsStream());
    ScriptedPeer& headset = Connect();
    for (int count = 0; count < 100; ++count) {
        headset.Send(SetClientPoseRequestMsg{{}, "h", {static_cast<float>(count), 0, 0}});
        headset.Send(ClientLogMsg{{}, "h", LogEntry{.Message = Format("line {0}", count)}});
    }
    headset.Send(SetClientAssetSyncStateMsg{{}, "h", AssetSyncStatus::Done});
    headset.Send(ClientIdentityMsg{"h", "Visor", "127.0.0.11", OwnVersion()});
    Settle(headset);

    EXPECT_THAT(log.Errors(), IsEmpty());
    const std::string identified = Format(
        "Client identified itself: ClientId: h, ClientName: Visor, IpAddress: 127.0.0.11, ClientVersion: {0}, "
        "ActiveDomain: )",
        OwnVersion());
    EXPECT_EQ(log.Count(identified), 1);
    EXPECT_EQ(log.Count("Dropped 68 log lines of 127.0.0.11(1) that came before its identity"), 1);
    ASSERT_EQ(lines.size(), 32U);
    EXPECT_EQ(lines.back().LogEntry.Message, "line 31");
    EXPECT_EQ(State().HeadsetPosesState.HeadsetPoses.at("h").Position, Vector3(99, 0, 0));
    EXPECT_EQ(Client("h")->AssetSyncStatus, AssetSyncStatus::Done);
}

// Every text of a headset's message may be as long as the wire allows; a stranger cannot send more than that, nor more
// in all than a headset does before its identity arrives.
TEST_F(ServerTest, TakesTheLargestMessagesOfAHeadsetAndBoundsAStranger) {
    const auto& lines = Record(server.OnClientLogMsgReceived().AsStream());
    const std::string longest(WireFormat::MaxStringBytes, 'x');
    const LogEntry longestEntry{.Message = longest, .StackTrace = longest};
    ScriptedPeer& headset = Connect();
    // Once before the identity and once after it, so the largest message has to pass both while it
    // is held and when it is taken directly.
    headset.Send(ClientLogMsg{{}, longest, longestEntry});
    headset.Send(ClientIdentityMsg{longest, longest, longest, longest, longest});
    headset.Send(ClientLogMsg{{}, longest, longestEntry});
    Settle(headset);
    EXPECT_TRUE(IsConnected(longest));
    EXPECT_EQ(lines.size(), 2U);

    ScriptedPeer& large = Connect("127.0.0.12");
    large.SendBytes(WireBytes(4 << 20, 0));
    const auto start = std::chrono::steady_clock::now();
    // A packet that is not passed on gives no event to wait for, so frames run for a second of
    // real time instead. After that, the 4 MiB packet must have left no line about a bad message.
    ASSERT_TRUE(RunUntil([&] { return std::chrono::steady_clock::now() - start > 1s; }, 0s));
    EXPECT_EQ(log.Count("Skipped a bad message from 127.0.0.12"), 0);

    ScriptedPeer& flooding = Connect("127.0.0.13");
    const ClientLogMsg report{{}, longest, longestEntry};
    // Each report holds three texts of the greatest length: the id, the message and the stack
    // trace. Forty-one of them exceed the number of bytes that the line below names, and the
    // connection is closed for it. Its log lines never reach the listeners.
    for (int count = 0; count < 41; ++count) flooding.Send(report);
    Expect([&] { return !flooding.IsConnected(); });
    EXPECT_EQ(log.Count("Dropped 127.0.0.13(3): it sent more than 7996213 bytes without identifying itself"), 1);
    EXPECT_EQ(lines.size(), 2U);
    EXPECT_TRUE(IsConnected(longest));
}

// Strangers from many addresses together cannot make the tablet take more than a few of them could alone; the one that
// sent the most goes, and a headset whose identity is late keeps its place and what it reported.
TEST_F(ServerTest, StrangersTogetherAreBoundedAndTheLargestGoes) {
    // An identity sent again leaves what the others may send as it was.
    ScriptedPeer& twice = Join("twice", "127.0.0.12");
    twice.Send(ClientIdentityMsg{"twice", "Visor", "127.0.0.12", OwnVersion()});
    Settle(twice);
    ScriptedPeer& headset = Connect();
    // Sent before the identity, and so held by the server. The end of the test asks for this very
    // pose, which shows that the strangers' flood did not push it out.
    headset.Send(SetClientPoseRequestMsg{{}, "late"});
    const std::string longest(WireFormat::MaxStringBytes, 'x');
    const ClientLogMsg report{{}, longest, LogEntry{.Message = longest, .StackTrace = longest}};
    std::vector<ScriptedPeer*> strangers;
    for (int number = 0; number < 5; ++number) {
        strangers.push_back(&Connect(Format("127.0.0.{0}", 40 + number)));
        // A stranger sends 37 reports here, fewer than the 41 that cost a single one its place in
        // the test above. What drops one of them is therefore the sum over all five, and the log
        // names that reason and not the limit for one connection.
        for (int count = 0; count < 37; ++count) strangers.back()->Send(report);
        Settle(headset);
    }
    Expect([&] { return std::ranges::count_if(strangers, [](auto* each) { return !each->IsConnected(); }) == 1; });
    EXPECT_EQ(log.Count("it sent the most"), 1);
    EXPECT_EQ(log.Count("without identifying itself"), 0);
    EXPECT_TRUE(headset.IsConnected());
    headset.Send(ClientIdentityMsg{"late", "Visor", "127.0.0.11", OwnVersion()});
    Settle(headset);
    EXPECT_TRUE(IsConnected("late"));
    EXPECT_TRUE(State().HeadsetPosesState.HeadsetPoses.contains("late"));
}

TEST_F(ServerTest, OnlyAnIdentifiedHeadsetHasAPoseAndItEndsWithItsConnection) {
    ScriptedPeer& ghost = Connect("127.0.0.13");
    ghost.Send(SetClientPoseRequestMsg{{}, "ghost", {1, 2, 3}});
    Settle(ghost);
    EXPECT_THAT(State().HeadsetPosesState.HeadsetPoses, IsEmpty());
    // A report that names an id is no identity. The connection is dropped after 5 s like any
    // silent one, and the pose it sent is not taken up at its end either.
    Advance(5.1s);
    Expect([&] { return !ghost.IsConnected(); });
    EXPECT_THAT(State().HeadsetPosesState.HeadsetPoses, IsEmpty());

    // A headset's first reports may overtake its identity; they count once it is known.
    ScriptedPeer& early = Connect("127.0.0.14");
    early.Send(SetClientPoseRequestMsg{{}, "early", {1, 2, 3}});
    early.Send(SetClientBatteryDataRequestMsg{{}, "early", 55});
    early.Send(ClientIdentityMsg{"early", "Visor", "127.0.0.14", OwnVersion()});
    Settle(early);
    EXPECT_EQ(State().HeadsetPosesState.HeadsetPoses.at("early").Position, Vector3(1, 2, 3));
    EXPECT_EQ(Client("early")->BatteryLevel, 55);
    Leave(early);
    EXPECT_THAT(State().HeadsetPosesState.HeadsetPoses, IsEmpty());
}

TEST_F(ServerTest, AnOutOfRangeReportIsABadMessage) {
    ScriptedPeer& peer = Join("a");
    // A valid phase first: the refused ones after it must leave it in place, not reset it.
    peer.Send(HeadsetCalibrationStateMsg{{}, "a", CalibrationPhase::Success});
    // With the two messages below, four numbers lie outside their enumerations: -5, INT_MAX, 99
    // and 77. Only the first of them, -5, is told. Together with the line about the trailing byte
    // that makes the two lines expected.
    for (const int phase : {-5, INT_MAX}) peer.Send(HeadsetCalibrationStateMsg{{}, "a", CalibrationPhase{phase}});
    peer.Send(SetClientAssetSyncStateMsg{{}, "a", AssetSyncStatus{99}});
    peer.Send(FirmwareUpdateStateMsg{{}, "a", {FirmwareUpdateStatus{77}, 0.5f}});
    // A report that would be valid with one byte less. It is refused as a whole, so the level
    // stays at -1 and does not become 20.
    WireBytes trailing = EncodeMessage(SetClientBatteryDataRequestMsg{{}, "a", 20});
    trailing.push_back(0);
    peer.SendBytes(trailing);
    Settle(peer);

    EXPECT_EQ(log.Count("Skipped a bad message from 127.0.0.11"), 2) << "an unknown number once, as it may recur";
    EXPECT_TRUE(log.Contains("HeadsetCalibrationStateMsg: -5 is not one of Scanning, "));
    EXPECT_EQ(log.Count("SetClientBatteryDataRequestMsg has 1 bytes after its end"), 1);
    EXPECT_EQ(Client("a")->CalibrationPhase, CalibrationPhase::Success);
    EXPECT_EQ(Client("a")->AssetSyncStatus, AssetSyncStatus::None);
    EXPECT_EQ(Client("a")->FirmwareUpdateState, FirmwareUpdateState());
    EXPECT_EQ(Client("a")->BatteryLevel, -1);
}

TEST_F(ServerTest, AMessageThatCannotBeWrittenIsLoggedAndNotSent) {
    ScriptedPeer& peer = Connect();
    // A text of 70,000 bytes does not fit the wire, so the whole update is left out and told once.
    // The connection is not affected: Settle gets its vehicle update afterwards.
    actions.RequestSetActiveSkybox(std::string(70'000, 'x'));
    Settle(peer);
    EXPECT_THAT(peer.All<EnvironmentStateUpdateMsg>(), IsEmpty());
    EXPECT_EQ(log.Count("Could not send EnvironmentStateUpdateMsg"), 1);
}

TEST_F(ServerTest, InvitesOnlyItsOwnVersionAndOffersUpdatesOnlyToOthers) {
    DiscoveryRequest request = SampleRequest("a", OwnVersion());
    const auto decisions = [&] {
        const DiscoveryResponse response = Ask(request);
        return std::tuple(response.DoAutoConnectPlease, response.DoUpdatePlease, response.ApkUpdateUrl);
    };
    EXPECT_EQ(decisions(), std::tuple(false, false, ""));
    EXPECT_EQ(Ask(request).Uri, "enet://127.0.0.1:7777");

    // Both flags are set from here on, so the versions alone decide. With equal versions the
    // headset is invited and offered no update; with 0.9.0 it is offered the update and not
    // invited, as it could not follow the show with another version.
    actions.RequestSetClientAutoConnectFlag("a", true);
    actions.RequestSetClientUpdateFlag("a", true);
    EXPECT_EQ(decisions(), std::tuple(true, false, ""));
    request.BuildVersion = "0.9.0";
    EXPECT_EQ(decisions(), std::tuple(false, true, "http://127.0.0.1:16187/headset-apk.apk"));
    // A headset that cannot take the package as it is gets the address of a bundle that contains
    // it.
    request.SupportsRawApkUpdate = false;
    EXPECT_EQ(decisions(),
              std::tuple(false, true, "http://127.0.0.1:16187/headset-apk-container_assets_apkasset.bundle"));
}

TEST_F(ServerTest, ADatagramCannotPlantAnIdOrAnAddress) {
    // Ask returns for each of these, so they are answered, yet none leaves a client behind. A
    // semicolon or a line break in an id could otherwise split an entry in a list or a line in the
    // log.
    for (const char* id : {"   ", "a;b", "a\n[Network]"}) Ask(SampleRequest(id, OwnVersion()));
    EXPECT_THAT(Clients(), IsEmpty());

    DiscoveryRequest request = SampleRequest("a", OwnVersion());
    Ask(request);
    EXPECT_EQ(Client("a")->IpAddress, "10.0.0.7");
    // Text that is not an address, the empty one included, is replaced by the address that the
    // datagram came from. The valid one before it was taken as the request gave it.
    for (const char* address : {"", "1.2.3.4/../../x", "host;other"}) {
        request.IpAddress = address;
        Ask(request);
        EXPECT_EQ(Client("a")->IpAddress, "127.0.0.30");
    }
    // A version as long as a datagram allows takes no more than a short line at each request.
    request.BuildVersion = std::string(60'000, '9');
    Ask(request);
    for (const std::string& line : log.Lines()) {
        if (line.find("Received DiscoveryRequest") != std::string::npos) EXPECT_LT(line.size(), 200U);
    }
    // Only the log line is shortened; the record keeps all 60,000 characters.
    EXPECT_EQ(Client("a")->ClientVersion, request.BuildVersion);

    Join("a");
    // Nobody else may speak for a connected headset: neither its name nor its update offer change, and nothing is
    // answered.
    server.NetworkClientManagement().SetClientAutoConnectFlag("a", true);
    DiscoveryRequest claim = SampleRequest("a", OwnVersion());
    claim.ClientName = "Forged";
    asker.Datagrams.clear();
    asker.Broadcast(claim);
    // The claim gets no answer, and there is no event to wait for in that. This request is sent
    // after it, so once its answer is here the claim has been passed over. One datagram in all,
    // without the invitation that "a" would get, shows whose answer it is.
    asker.Broadcast(SampleRequest("b", OwnVersion()));
    Expect([&] { return !asker.Datagrams.empty(); });
    EXPECT_EQ(log.Count("'a' is connected from '127.0.0.11'"), 1);
    EXPECT_EQ(Client("a")->ClientName, "Visor");
    EXPECT_EQ(Client("a")->IpAddress, "127.0.0.11");
    ASSERT_EQ(asker.Datagrams.size(), 1U);
    EXPECT_FALSE(DiscoveryResponseExtensions::ReadDiscoveryResponse(asker.Datagrams[0].Bytes)->DoAutoConnectPlease);
}

// The two cases below send 3000 requests each, 1 x 3000 and 100 x 30, so they differ only in how
// many senders share the flood. The name becomes part of the test's name and has to consist of
// letters and digits.
struct DiscoveryFlood {
    const char* Name;
    int Addresses;
    int RequestsEach;
};

class DiscoveryFloodTest : public ServerTest, public testing::WithParamInterface<DiscoveryFlood> {};

// However many requests come, a flagged headset at the address it was remembered with, and a connected one that has
// restarted, are answered at once. Those that find no room are left unread, with no record, and are told in one line.
TEST_P(DiscoveryFloodTest, KeepsNoShowHeadsetWaitingAndLeavesTheRestUnread) {
    Leave(Join("remembered", "127.0.0.12"));
    actions.RequestSetClientAutoConnectFlag("remembered", true);
    Join("connected", "127.0.0.13");
    std::list<DatagramSocket> flooders;
    for (int number = 1; number <= GetParam().Addresses; ++number) {
        flooders.emplace_back(IpEndPoint{Format("127.0.1.{0}", number), 0});
    }
    int sent = 0;
    // Each pass sends one request from each address, and each request names a new id. One that is
    // handled therefore leaves a record of its own, which is what makes the count of clients below
    // a measure of the requests read.
    for (int count = 0; count < GetParam().RequestsEach; ++count) {
        for (DatagramSocket& flooder : flooders) {
            const auto request = SampleRequest(Format("stranger-{0}", ++sent), OwnVersion());
            flooder.Send({"127.255.255.255", VeloraNetworkDiscovery::VeloraDiscoveryPort},
                         DiscoveryRequestExtensions::WriteDiscoveryRequest(request));
        }
    }
    ScriptedPeer& remembered = AddPeer("127.0.0.12");
    ScriptedPeer& restarted = AddPeer("127.0.0.13");
    // No frame has run since the flood began, so these two requests are sent behind all of it.
    // Taken strictly in the order of arrival, they would have to wait until the strangers were
    // done.
    remembered.Broadcast(SampleRequest("remembered", OwnVersion()));
    restarted.Broadcast(SampleRequest("connected", OwnVersion()));
    Expect([&] { return !remembered.Datagrams.empty() && !restarted.Datagrams.empty(); });
    EXPECT_TRUE(DiscoveryResponseExtensions::ReadDiscoveryResponse(remembered.Datagrams[0].Bytes)->DoAutoConnectPlease);

    Advance(10s);
    // Fewer than 1500 records for 3000 requests: more than half were left without one. The 10 s
    // before this end the period whose unread requests are told in one line.
    EXPECT_LT(Clients().size(), static_cast<std::size_t>(sent) / 2);
    EXPECT_EQ(log.Count("discovery requests unread in 10 s"), 1);
    EXPECT_TRUE(IsConnected("connected"));
}

INSTANTIATE_TEST_SUITE_P(, DiscoveryFloodTest,
                         testing::Values(DiscoveryFlood{"FromOneAddress", 1, 3000},
                                         DiscoveryFlood{"FromManyAddresses", 100, 30}),
                         [](const auto& info) { return std::string(info.param.Name); });

class OutsideLineTest;

// Whether the line is one that the format writes: its literal pieces, in order.
bool IsWrittenBy(std::string_view line, std::string_view format) {
    // Each piece is looked for behind the one before. "Client disconnected: {0} ({1})" gives the
    // pieces "Client disconnected: ", " (" and ")". The first may start anywhere in the line and
    // text may follow the last, so a prefix or a suffix does no harm.
    std::size_t at = 0;
    while (true) {
        const std::size_t open = format.find('{');
        const std::string_view piece = format.substr(0, open);
        // A piece is empty where the format begins or ends with a placeholder, and then there is
        // nothing to find and the position stays.
        if (!piece.empty() && (at = line.find(piece, at)) == line.npos) return false;
        at += piece.size();
        if (open == format.npos) return true;
        const std::size_t close = format.find('}', open);
        // A brace that is not closed takes the rest of the format with it; the next round then
        // finds an empty piece and no brace, and returns true.
        format.remove_prefix(close == format.npos ? format.size() : close + 1);
    }
}

// One row of the table below. Cause is a plain function pointer, so its lambdas capture nothing
// and get at the fixture through their argument alone. That is why OutsideLineTest makes so many
// members of its base public.
struct OutsideLine {
    // As the tablet writes it.
    std::string_view Text;
    // Spends the budget of 127.0.0.30 with Exhaust, at the moment that suits it, and then causes the line from there.
    void (*Cause)(OutsideLineTest&);
    // Whether the clock runs on meanwhile, so that the budget refills by a few lines.
    bool Refills = false;
};

// Each row runs in two parts. Exhaust spends the budget of the address and notes how many matching
// lines there are; the row then causes its line, and the test counts how many were added. A row
// has to call Exhaust after any set-up whose lines come from that address, since these may match
// as well.
class OutsideLineTest : public ServerTest, public testing::WithParamInterface<OutsideLine> {
public:
    static constexpr auto Address = "127.0.0.30";

    void Exhaust() {
        if (!asker.IsConnected()) {
            asker.Connect();
            Expect([&] { return asker.Received.size() >= 2; });
        }
        // Each of these packets is too short to be a message and costs one line. As many as the
        // burst allows empty the budget, whatever part of it has been spent before.
        for (int count = 0; count < static_cast<int>(OutsideLog::AddressLimits.Burst); ++count) {
            asker.SendBytes({0x01});
        }
        Settle(asker);
        // Taken after Settle, when the lines of the filler have been dealt with. The row about bad
        // messages needs this most, since the filler writes that very line.
        linesBefore = Written();
    }

    int Written() const {
        const auto lines = log.Lines();
        return static_cast<int>(
            std::ranges::count_if(lines, [](const std::string& line) { return IsWrittenBy(line, GetParam().Text); }));
    }

    // Sends the request from 127.0.0.30, and returns once it has been handled.
    void Request(const DiscoveryRequest& request) {
        asker.Broadcast(request);
        AwaitMarker(asker);
    }

    // Returns once the discovery requests sent before from that peer have been taken.
    void AwaitMarker(ScriptedPeer& from) {
        // The sign is a client record and not a log line, because lines are left out once the
        // budget is spent, nor an answer, because the request before it may get none. The counter
        // is shared with Settle, so each marker is a new id.
        const std::string marker = Format("marker-{0}", ++marks);
        from.Broadcast(SampleRequest(marker, OwnVersion()));
        Expect([&] { return Client(marker) != nullptr; });
    }

    void SendFromStranger(const AnyMsg& message) {
        asker.Send(message);
        Settle(asker);
    }

    using ServerTest::actions;
    using ServerTest::AddPeer;
    using ServerTest::Advance;
    using ServerTest::asker;
    using ServerTest::Connect;
    using ServerTest::Expect;
    using ServerTest::IsConnected;
    using ServerTest::Join;
    using ServerTest::Leave;
    using ServerTest::OwnVersion;
    using ServerTest::Record;
    using ServerTest::RemovePeer;
    using ServerTest::server;
    using ServerTest::Settle;

    const OwnLines ownLines;
    int linesBefore = 0;
};

// Every line that another device can cause on the tablet through discovery or the show's connection counts against
// its address's budget, and none is written as the tablet's own. docs/bounds.md lists the same texts.
const OutsideLine OutsideLines[] = {
    {"Received DiscoveryRequest from: {0} (v{1}) #{2}",
     [](OutsideLineTest& test) {
         test.Exhaust();
         test.Request(SampleRequest("b", test.OwnVersion()));
     }},
    {"An exception occurred while reading {0}. Error: {1}",
     [](OutsideLineTest& test) {
         test.Exhaust();
         WireBytes cut = DiscoveryRequestExtensions::WriteDiscoveryRequest(SampleRequest("cut", test.OwnVersion()));
         // Keeps the secret whole and ends the request five bytes after it. Reading then fails
         // within the request's fields and not at the secret.
         cut.resize(VeloraDiscoverySecret.size() + 2 + 3);
         test.asker.SendDatagram({"127.255.255.255", VeloraNetworkDiscovery::VeloraDiscoveryPort}, cut);
         test.Request(SampleRequest("b", test.OwnVersion()));
     }},
    {"Could not answer the discovery request of {0}: {1}",
     [](OutsideLineTest& test) {
         // Joined from the default address, so the request below comes in the name of a headset
         // that is connected from elsewhere, which the tablet does not answer.
         test.Join("a");
         test.Exhaust();
         test.Request(SampleRequest("a", test.OwnVersion()));
     }},
    {"Failed to create ManagedClientConnection: ClientId empty",
     [](OutsideLineTest& test) {
         test.Exhaust();
         test.Request(SampleRequest("", test.OwnVersion()));
     }},
    {"Left {0} discovery requests unread in {1} s, {2} of them from {3}: more came than are answered",
     [](OutsideLineTest& test) {
         test.Exhaust();
         // No frame runs between these, so they arrive together and are more than are answered.
         // The marker comes from a second address, because one from the flooding address might be
         // left unread itself. The 10 s then end the period, and the line is written.
         for (int count = 0; count < 40; ++count) {
             test.asker.Broadcast(SampleRequest(Format("unread-{0}", count), test.OwnVersion()));
         }
         test.AwaitMarker(test.AddPeer("127.0.0.31"));
         test.Advance(10s);
     },
     true},
    {"Client connected to server: {0}({1})",
     [](OutsideLineTest& test) {
         test.Exhaust();
         test.Connect(OutsideLineTest::Address);
     }},
    {"Client disconnected: {0} ({1})",
     [](OutsideLineTest& test) {
         test.Exhaust();
         // Not Leave, which waits for a log line that the spent budget leaves out. The end of the
         // connection is seen in the client's status instead.
         test.RemovePeer(test.Join("c", OutsideLineTest::Address));
         test.Expect([] { return !OutsideLineTest::IsConnected("c"); });
     }},
    {"Tried to remove untracked connection '{0}'({1})",
     [](OutsideLineTest& test) {
         test.Exhaust();
         // This connection has no identity, so no client's status changes when it ends, and its
         // line is left out. The server's event is what remains to wait for.
         const auto& ended = test.Record(test.server.OnClientDisconnected().AsStream());
         test.RemovePeer(test.Connect(OutsideLineTest::Address));
         test.Expect([&] { return !ended.empty(); });
     }},
    {"Refused connections from {0}: it holds {1} already",
     [](OutsideLineTest& test) {
         test.Exhaust();
         // Three more connections, with the asker's own from Exhaust, make the four that an
         // address may hold. The next one is refused.
         for (int count = 0; count < 3; ++count) test.Connect(OutsideLineTest::Address);
         ScriptedPeer& refused = test.AddPeer(OutsideLineTest::Address);
         refused.Connect();
         test.Expect([&] { return refused.Disconnections == 1; });
     }},
    {"Dropped {0}({1}): it did not identify itself within {2} s",
     [](OutsideLineTest& test) {
         test.Exhaust();
         // The asker has connected but never identified itself, so it is the one that the time
         // limit drops. The clock has to run for that, which refills part of the budget.
         test.Advance(5.1s);
         test.Expect([&] { return !test.asker.IsConnected(); });
     },
     true},
    {"Dropped {0}({1}): it sent more than {2} bytes without identifying itself",
     [](OutsideLineTest& test) {
         test.Exhaust();
         const std::string longest(WireFormat::MaxStringBytes, 'x');
         const ClientLogMsg report{{}, longest, LogEntry{.Message = longest, .StackTrace = longest}};
         // As many of the largest reports as cost a stranger its connection in the test of the
         // largest messages.
         for (int count = 0; count < 41; ++count) test.asker.Send(report);
         test.Expect([&] { return !test.asker.IsConnected(); });
     }},
    {"Dropped {0}({1}): of the connections without an identity, which sent more than {2} bytes in all, it sent the "
     "most",
     [](OutsideLineTest& test) {
         test.Exhaust();
         const std::string longest(WireFormat::MaxStringBytes, 'x');
         const ClientLogMsg report{{}, longest, LogEntry{.Message = longest, .StackTrace = longest}};
         std::vector<ScriptedPeer*> senders{&test.asker};
         // The asker and four other addresses send the same 37 reports each. The asker has sent
         // the packets of Exhaust besides, so it has sent the most and is the one to go, and the
         // line falls to its address.
         for (int number = 0; number < 5; ++number) {
             if (number > 0) senders.push_back(&test.Connect(Format("127.0.0.{0}", 40 + number)));
             for (int count = 0; count < 37; ++count) senders.back()->Send(report);
             test.Settle(*senders.back());
         }
         test.Expect([&] { return !test.asker.IsConnected(); });
     }},
    {"Skipped a bad message from {0}: {1}",
     [](OutsideLineTest& test) {
         test.Exhaust();
         for (const WireBytes& packet : BadPackets("z")) test.asker.SendBytes(packet);
         test.Settle(test.asker);
     }},
    {"Dropped {0} from {1} ({2}): {3}",
     [](OutsideLineTest& test) {
         test.Exhaust();
         test.SendFromStranger(SetClientBatteryDataRequestMsg{{}, "", 40});
     }},
    {"Client identified itself: {0})",
     [](OutsideLineTest& test) {
         test.Exhaust();
         test.SendFromStranger(ClientIdentityMsg{"z", "Visor", OutsideLineTest::Address, test.OwnVersion()});
     }},
    {"Client self-reported wrong IP address: {0}",
     [](OutsideLineTest& test) {
         test.Exhaust();
         test.SendFromStranger(ClientIdentityMsg{"z", "Visor", "10.9.9.9", test.OwnVersion()});
     }},
    {"Dropped {0} log lines of {1}({2}) that came before its identity",
     [](OutsideLineTest& test) {
         test.Exhaust();
         // Forty lines before the identity are more than the 32 that are held, so eight are
         // dropped, and the identity that follows makes the tablet tell it.
         for (int count = 0; count < 40; ++count) test.asker.Send(ClientLogMsg{{}, "z", LogEntry{.Message = "m"}});
         test.SendFromStranger(ClientIdentityMsg{"z", "Visor", OutsideLineTest::Address, test.OwnVersion()});
     }},
    {"Dropped {0}({1}): '{2}' is remembered at '{3}', where it has connected",
     [](OutsideLineTest& test) {
         test.Leave(test.Join("r", "127.0.0.11"));
         test.actions.RequestSetClientAutoConnectFlag("r", true);
         ScriptedPeer& squatter = test.Join("r", OutsideLineTest::Address);
         // Called only now because the squatter's join writes lines for this address too. The
         // headset's return is what ends the squatter's connection, but the line counts against
         // the address of the connection that is dropped, and this is the budget that must be
         // empty.
         test.Exhaust();
         test.Join("r", "127.0.0.11");
         test.Expect([&] { return !squatter.IsConnected(); });
     }},
};

TEST_P(OutsideLineTest, CountsAgainstItsSendersBudget) {
    GetParam().Cause(*this);
    const int written = Written() - linesBefore;
    // With a spent budget and a standing clock, no line may be added. Where the clock has to run,
    // the refill lets a few through, so there is an upper bound instead of zero.
    if (GetParam().Refills) {
        EXPECT_LE(written, 26);
    } else {
        EXPECT_EQ(written, 0);
    }
    // Holds in both cases: even a line that the budget allows must have been written as caused by
    // another device.
    const auto own = ownLines.Lines();
    EXPECT_EQ(std::ranges::count_if(own, [](const std::string& line) { return IsWrittenBy(line, GetParam().Text); }),
              0);
}

INSTANTIATE_TEST_SUITE_P(, OutsideLineTest, testing::ValuesIn(OutsideLines), [](const auto& info) {
    std::string name;
    // Test names may hold only letters and digits, so "Client connected to server: {0}({1})"
    // becomes "Clientconnectedtoserver01". Two rows have to differ within the first 40 of them, as
    // the names must be unique. The cast is needed because isalnum is undefined for negative
    // values.
    for (const char each : info.param.Text) {
        if (std::isalnum(static_cast<unsigned char>(each))) name += each;
    }
    return name.substr(0, 40);
});

// A flood from one address that outlasts its budget: its answered requests spend what the budget refills, yet the
// requests left unread are still told once in each period.
TEST_F(ServerTest, TellsTheRequestsLeftUnreadWhileTheFloodersBudgetIsSpent) {
    const auto frames = [](Seconds duration) { return static_cast<int>(duration / Engine::FramePeriod); };
    const int periods = 3;
    // The flood lasts 3 x 10 + 1 = 31 s, so that the third period surely ends within it and a
    // fourth does not. All the requests carry one id, so the client list does not grow meanwhile.
    for (int frame = 0; frame < frames(Seconds(10 * periods) + 1s); ++frame) {
        for (int count = 0; count < 16; ++count) asker.Broadcast(SampleRequest("flooder", OwnVersion()));
        Frames();
    }
    EXPECT_GE(log.Count("Received DiscoveryRequest from: 127.0.0.30"),
              static_cast<int>(OutsideLog::AddressLimits.Burst));
    EXPECT_EQ(log.Count("discovery requests unread in 10 s"), periods);
}

// The operator's page of bounds lists the same lines, so that neither is missing one.
TEST(OutsideLines, AreThoseThatTheBoundsPageLists) {
    const std::string page = ContentOf(SourceFolder() / "docs/bounds.md");
    const std::size_t start = page.find("### The lines that another device causes");
    ASSERT_NE(start, page.npos);
    // A line that goes on is indented: the break and the indent read as one space.
    std::string section;
    // The section runs to the next heading of the second level. If there is none, substr stops at
    // the end of the page.
    for (const char each : page.substr(start, page.find("\n## ", start) - start)) {
        // A line break becomes a space, and a space that follows another is left out, so a text
        // wrapped in the list reads the same as its row in the table.
        if (each == '\n') {
            section += ' ';
        } else if (each != ' ' || !section.ends_with(' ')) {
            section += each;
        }
    }
    // The list's first two entries: discovery, and the show's connection.
    const std::size_t end = section.find("- on a headset");
    ASSERT_NE(end, section.npos);
    std::set<std::string> listed;
    // Takes the text between each pair of double quotes, up to the entry about the headset. The
    // texts themselves may therefore hold single quotes but no double ones, which would shift the
    // pairs.
    for (std::size_t open = section.find('"'); open < end; open = section.find('"', open)) {
        const std::size_t close = section.find('"', open + 1);
        listed.emplace(section.substr(open + 1, close - open - 1));
        open = close + 1;
    }
    std::set<std::string> flooded;
    for (const OutsideLine& line : OutsideLines) flooded.emplace(line.Text);
    // Compared as sets, so the order on the page is free, but a line on one side alone fails the
    // test.
    EXPECT_EQ(listed, flooded);
}

TEST_F(ServerTest, SilentHeadsetsAgeOutUnlessFlaggedOrConnected) {
    for (const char* id : {"passing", "flagged", "connected"}) Ask(SampleRequest(id, OwnVersion()));
    actions.RequestSetClientAutoConnectFlag("flagged", true);
    Join("connected");

    // Counted from the requests, the checks fall at 6.9, 7.4, 19.9 and 20.4 s. A headset that has
    // gone silent stops counting as discovering between the first two, and its record goes between
    // the last two. The flag keeps one of the others, and the connection the other.
    Advance(6.9s);
    EXPECT_TRUE(Client("passing")->IsActivelyDiscovering);
    Advance(0.5s);
    EXPECT_FALSE(Client("passing")->IsActivelyDiscovering);
    Advance(12.5s);
    EXPECT_EQ(Clients().size(), 3U);
    Advance(0.5s);
    EXPECT_EQ(Client("passing"), nullptr);
    EXPECT_EQ(Clients().size(), 2U);
}

TEST_F(ServerTest, RemembersFlaggedHeadsetsEvenWithoutAnAddress) {
    AddHeadset("a", "10.0.0.1");
    AddHeadset("b", "");
    AddHeadset("c", "10.0.0.3");
    // Flagged from the last to the first, and "a" is unflagged again. After the restart "b" and
    // "c" come back in that order and not in the order of their flags. The empty address of "b"
    // comes back as zeros, so its entry keeps its place beside the id.
    for (const char* id : {"c", "b", "a"}) actions.RequestSetClientAutoConnectFlag(id, true);
    actions.RequestSetClientAutoConnectFlag("a", false);
    RestartTablet();
    EXPECT_THAT(Clients(), ElementsAre(VeloraClientInfo::Create("b", "0.0.0.0", true),
                                       VeloraClientInfo::Create("c", "10.0.0.3", true)));
    EXPECT_TRUE(log.Contains("Clients known on startup (2):\nb @ 0.0.0.0\nc @ 10.0.0.3"));

    // Leaves one address for two ids. Ids and addresses belong together by position, so lists of
    // unequal length cannot be matched, and the ids are wiped rather than paired with the wrong
    // address.
    TesselWrapper::SetList(PreferenceKeyConstants::AutoConnectClientIps, {"10.0.0.3"});
    RestartTablet();
    EXPECT_THAT(Clients(), IsEmpty());
    EXPECT_THAT(TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIds), IsEmpty());
    EXPECT_TRUE(log.Contains("Wiping invalid config fields"));
}

TEST_F(ServerTest, StoppingClosesConnectionsAndATakenPortIsSurvived) {
    ScriptedPeer& peer = Join("a");
    server.StopNetworkServer();
    EXPECT_FALSE(IsConnected("a"));
    Expect([&] { return !peer.IsConnected(); });

    // Holds the server's port until the end of the test, so the start below fails. The failure is
    // logged and not thrown, and discovery stays inactive, since an invitation would lead headsets
    // to a server that is not there.
    const TransportHost squatter({"127.0.0.1", 7777});
    server.StartNetworkServer();
    EXPECT_TRUE(log.Contains("Failed starting server: "));
    EXPECT_FALSE(server.IsServerActive());
    EXPECT_EQ(discovery.DiscoveryStatus(), DiscoveryStatus::Inactive);
}

}  // namespace
}  // namespace corvane
