/*
 * Runs the headset's client against a scripted tablet, from discovery through connection to the
 * handling of messages. The tests drive frames and time themselves, then compare recorded streams,
 * the log and the shared state. Incoming data passes through stages that are tested apart: answers
 * to a search are filtered and listed, an invitation leads to a connection, and messages then
 * become events or state. Refused input must leave a log line and the former state behind.
 */
#include "core/logging/outside_log.h"
#include "net/client/headset_hooks.h"
#include "net/discovery/discovery_codec.h"
#include "net/network_fixtures.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Gives fixed answers for the updater and counts cache cleanings. It takes effect only in tests
// that register it with Provide, so the others show how the client behaves without these services.
struct HeadsetServices final : IUpdateProgress, IAssetCacheCleaner {
    UpdateStatus CurrentUpdateStatus() const override { return UpdateStatus::Failed; }
    NullableString HeadsetUpdateError() const override { return "No space"; }
    void ForceCleanCacheOnAppRestart() override { ++Cleanings; }

    int Cleanings = 0;
};

class ClientTest : public HeadsetTest {
protected:
    // The URI and the end point agree and the version is the client's own, so nothing in the
    // answer gives a reason to refuse it.
    DiscoveryResponse Invitation(const IpEndPoint& to) const {
        DiscoveryResponse response = SampleResponse("enet://" + to.ToString(), OwnVersion());
        response.EndPoint = to;
        return response;
    }

    void Connect(const IpEndPoint& to) {
        client.ConnectToServer(Invitation(to));
        // Both ends are awaited, as one may see the connection before the other. A failed ASSERT
        // leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(RunUntil([&] { return Is(ConnectionStatus::Connected) && tablet.IsConnected(); }));
    }

    // Returns once the client has handled all that the tablet sent.
    void Settle() {
        // The identity sent on connecting is already in the list, so only a count above this one
        // proves a reply to the new command. That reply comes after the handling of everything
        // sent earlier on the connection.
        const std::size_t before = tablet.All<ClientIdentityMsg>().size();
        tablet.Send(ConnectionControlMsg{{}, ConnectionCmd::Identify});
        ASSERT_TRUE(RunUntil([&] { return tablet.All<ClientIdentityMsg>().size() > before; }));
    }

    DiscoveryRequest AwaitRequest(std::size_t index) {
        EXPECT_TRUE(RunUntil([&] { return tablet.Datagrams.size() > index; }, 0s));
        // If the wait above failed, the test still gets here, and at() throws instead of reading
        // past the end.
        return DiscoveryRequestExtensions::ReadDiscoveryRequest(tablet.Datagrams.at(index).Bytes).value();
    }

    // The tablet listens on the discovery port, which is how the search requests of the headset
    // end up in its Datagrams.
    ScriptedPeer& tablet = AddPeer("127.0.0.2", VeloraNetworkDiscovery::VeloraDiscoveryPort);
    HeadsetServices services;
};

TEST_F(ClientTest, FollowsAnInvitationToWhereItCameFromAndSearchesAgainAfterGoodbye) {
    const auto& states = Record<NetworkClientState>(client.NetworkClientStateSubject());
    // The answer names a host other than its sender. The client must go by the address the
    // datagram came from, as the asset host checked below shows.
    tablet.Answer = Invitation({"elsewhere.example", tablet.EndPoint().Port});
    // Sent before there is a connection, this request is dropped and not kept for later: the
    // tablet receives nothing but the identity.
    client.SendStateRequest(SetTriggerActiveRequestMsg{{}, "lost"});
    autoConnector.Run();
    ASSERT_TRUE(RunUntil([&] { return Is(ConnectionStatus::Connected) && tablet.IsConnected(); }, 20ms));
    EXPECT_EQ(CorvaneApplicationContext::AssetHostUri(), "http://127.0.0.2:16187");
    Settle();
    ASSERT_THAT(tablet.Received, SizeIs(1));
    EXPECT_EQ(EncodeMessage(tablet.Received[0]),
              EncodeMessage(ClientIdentityMsg{"visitor", "Simulator", "127.0.0.20", OwnVersion()}));
    client.ConnectToServer(*tablet.Answer);
    EXPECT_TRUE(log.Contains("Client is already connected to server (Tablet@127.0.0.2:"));

    // Without this the renewed search would find an invitation again and reconnect, adding states
    // to the list expected below.
    tablet.Answer->DoAutoConnectPlease = false;
    tablet.Send(ConnectionControlMsg{{}, ConnectionCmd::Disconnect, "Goodbye"});
    // This follows the farewell on the same connection and holds an active vehicle, so handling it
    // would show in the state.
    tablet.Send(SampleFullState());
    ASSERT_TRUE(RunUntil([&] { return !tablet.IsConnected(); }));
    Advance(5s);
    EXPECT_EQ(CorvaneApplicationContext::AssetHostUri(), "");
    EXPECT_EQ(State().VehicleState.ActiveVehicleId, std::nullopt) << "nothing is handled after the farewell";

    using enum ConnectionStatus;
    using enum DiscoveryStatus;
    using S = NetworkClientState;
    const IpEndPoint server = client.LastServerConnected().EndPoint;
    // The search goes on while connecting and stops once connected. The server's end point stays
    // in the state after the connection has ended.
    EXPECT_THAT(states, ElementsAre(S{Disconnected, Inactive}, S{Disconnected, SearchingServers},
                                    S{Connecting, SearchingServers}, S{Connected, Inactive, server},
                                    S{Disconnected, Inactive, server}, S{Disconnected, SearchingServers, server}));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(ClientTest, NeitherAnotherVersionNorAFailedStartLeavesItConnecting) {
    // The URI is a working one, so the version alone must cause the refusal.
    client.ConnectToServer(SampleResponse(tablet.Uri(), "0.9.0"));
    EXPECT_TRUE(log.Contains("Mismatching server version '0.9.0', not connecting to (Tablet@"));
    // In turn: no URI, a wrong scheme, and a host name in place of an address. Each must be back
    // at Disconnected when the call returns, with no frame in between.
    for (const char* uri : {"", "http://127.0.0.2:7777", "enet://name:7777"}) {
        client.ConnectToServer(SampleResponse(uri, OwnVersion()));
        EXPECT_TRUE(Is(ConnectionStatus::Disconnected)) << uri;
    }
    // One error for the version and one for each of the three URIs.
    EXPECT_THAT(log.Errors(), SizeIs(4));

    client.ConnectToServer(Invitation(tablet.EndPoint()));
    client.CloseConnection();
    EXPECT_TRUE(Is(ConnectionStatus::Disconnected)) << "a pause cannot wait for another frame";
}

TEST_F(ClientTest, TurnsCommandsIntoEventsAndStateIntoItsStore) {
    Provide<IAssetCacheCleaner>(services);
    // The recorders subscribe before the connection exists, so they cannot miss an event.
    const auto& heights = Record(client.OnCalibrateSpaceReceived().AsStream());
    const auto& casts = Record(client.OnCastControlMsgReceived().AsStream());
    const auto& dates = Record(client.OnServerDateTimeReceived().AsStream());
    const auto& published = Record(OrinRedux::Subject());
    int firmwareUpdates = 0;
    client.OnStartFirmwareUpdateReceived().Subscribe(Lifetime(), [&] { ++firmwareUpdates; });
    Connect(tablet.EndPoint());
    const auto samples = SampleMessages();
    for (const auto& sample : std::span(samples).subspan(1)) tablet.Send(sample.Message);
    // The value 7 has no enumerator. As it is sent last, its log line also tells that all the
    // samples before it have been handled.
    tablet.Send(ConnectionControlMsg{{}, ConnectionCmd{7}, "?"});
    ASSERT_TRUE(
        RunUntil([&] { return log.Contains("Unhandled command from ConnectionControlMsg: [ConnectionCmd: 7, "); }));

    // Comparing encoded bytes covers every field that travels, without a comparison for each
    // sub-state.
    EXPECT_EQ(SharedStateBytes(published.back()), EncodeMessage(SampleFullState()));
    EXPECT_THAT(heights, ElementsAre(-1));
    EXPECT_EQ(casts.at(0).CastControlCmd, CastControlCmd::Stop);
    EXPECT_THAT(dates, ElementsAre(DateTime(1900, 1, 1, 12)));
    EXPECT_EQ(firmwareUpdates, 1);
    EXPECT_EQ(services.Cleanings, 1);
    // Samples of the kinds that only a server handles are logged and skipped, and the connection
    // carries on.
    EXPECT_EQ(log.Count("it is not meant for a client"), 12);
}

TEST_F(ClientTest, AppliesAFullStateWholeOrNotAtAll) {
    Connect(tablet.EndPoint());
    const WireBytes initial = SharedStateBytes(State());
    VeloraStateMsg incomplete = SampleFullState();
    // One missing sub-state must hold back all the others too, or the headset would show a mixture
    // of two states.
    incomplete.TriggerState.reset();
    tablet.Send(incomplete);
    // An update made without a state counts as null as well, which gives the second log line.
    tablet.Send(DomainStateUpdateMsg());
    Settle();
    EXPECT_EQ(log.Count("a sub-state is null"), 2);
    EXPECT_EQ(SharedStateBytes(State()), initial);

    // A complete state afterwards is applied, so the refusals have no lasting effect.
    tablet.Send(SampleFullState());
    Settle();
    EXPECT_EQ(SharedStateBytes(State()), EncodeMessage(SampleFullState()));
}

TEST_F(ClientTest, AStateWithAnUnknownModeOrBytesPastItsEndIsNotApplied) {
    Connect(tablet.EndPoint());
    const WireBytes initial = SharedStateBytes(State());
    HeadsetState unknownMode = *SampleFullState().HeadsetState;
    // No enumerator has this value, so the rest of the headset state, though valid, must not be
    // applied either.
    unknownMode.MeshingMode = HeadsetMeshingMode{-99};
    tablet.Send(HeadsetStateUpdateMsg{{}, unknownMode});
    WireBytes trailing = EncodeMessage(VehicleStateUpdateMsg{{}, SampleFullState().VehicleState});
    // The message is whole and valid up to here; a single byte more makes it bad. SendBytes is
    // needed because Send takes a message and encodes it itself.
    trailing.push_back(1);
    tablet.SendBytes(trailing);
    Settle();
    EXPECT_EQ(log.Count("Skipped a bad message from 127.0.0.2"), 2);
    EXPECT_TRUE(log.Contains("HeadsetStateUpdateMsg: -99 is not one of Low, Medium, High"));
    EXPECT_EQ(SharedStateBytes(State()), initial);
}

TEST_F(ClientTest, AHugeStateAndARunOfUpdatesSurviveBadWifiInOrder) {
    const LossyRelay& relay = AddRelay(tablet.EndPoint());
    const auto& heights = Record(client.OnCalibrateSpaceReceived().AsStream());
    // The client connects to the relay instead of the tablet, so all traffic passes through its
    // losses.
    Connect(relay.EndPoint());
    const AnyMsg huge = TriggerStateUpdateMsg{{}, HugeTriggerState()};
    // One UDP datagram over IPv4 holds at most 65,507 bytes, so a state above 102,400 must travel
    // in several pieces.
    ASSERT_GT(EncodeMessage(huge).size(), 100U * 1024);
    tablet.Send(huge);
    std::vector<float> sent;
    for (int scale = 1; scale <= 200; ++scale) {
        tablet.Send(VehicleStateUpdateMsg{{}, VehicleState{.Scale = scale}});
        // The height is recorded and sent in one step. A state shows only its last value, while
        // these events show each loss, repetition or swap along the way.
        tablet.Send(HeadsetCalibrateSpace{{}, sent.emplace_back(scale)});
        Frames();
    }
    Settle();

    EXPECT_EQ(EncodeMessage(TriggerStateUpdateMsg{{}, State().TriggerState}), EncodeMessage(huge));
    EXPECT_EQ(State().VehicleState.Scale, 200);
    EXPECT_EQ(heights, sent);
    // Guards the test itself: the relay must have dropped, duplicated and reordered more than ten
    // packets each, or the checks above would prove little.
    EXPECT_GT(std::min({relay.Mishaps().Dropped, relay.Mishaps().Duplicated, relay.Mishaps().Reordered}), 10);
}

TEST_F(ClientTest, RequestsAreNumberedAcrossSearchesAndTellTheUpdatersProgress) {
    client.StartServerDiscovery();
    const DiscoveryRequest first = AwaitRequest(0);
    // With no updater registered yet, the request carries an empty error and the number 1.
    EXPECT_EQ(first, (DiscoveryRequest{"visitor", "Test Device-" + device->System().OperatingSystem, "127.0.0.20",
                                       OwnVersion(), "", 1}));
    EXPECT_EQ(first.UpdateError, std::nullopt);
    EXPECT_TRUE(first.SupportsRawApkUpdate);
    Advance(3s);
    EXPECT_EQ(AwaitRequest(1).ReqNumber, 2);

    client.StopServerDiscovery();
    Advance(10s);
    Provide<IUpdateProgress>(services);
    client.StartServerDiscovery();
    // The third datagram has the number 3 and the updater's status, so nothing was sent in the ten
    // seconds without a search, and the new search did not restart the count.
    EXPECT_EQ(AwaitRequest(2).ReqNumber, 3);
    EXPECT_EQ(AwaitRequest(2).UpdateStatus, UpdateStatus::Failed);
    EXPECT_EQ(AwaitRequest(2).UpdateError, "No space");
}

// Anyone may answer a searching headset, as often as it likes: the warnings count against the sender's budget.
TEST_F(ClientTest, AFloodOfAnswersWithoutAUriWarnsOnlyWithinItsSendersBudget) {
    client.StartServerDiscovery();
    AwaitRequest(0);
    const auto burst = static_cast<int>(OutsideLog::AddressLimits.Burst);
    const WireBytes answer = DiscoveryResponseExtensions::WriteDiscoveryResponse(SampleResponse("", OwnVersion()));
    constexpr int Batch = 50;
    // At least 200 answers more than the burst are sent, so a warning for each would far exceed
    // the upper bound.
    for (int sent = 0; sent < burst + 4 * Batch; sent += Batch) {
        for (int count = 0; count < Batch; ++count) tablet.SendDatagram(tablet.Datagrams[0].Sender, answer);
        Frames();
    }
    // A frame's time refills the budget by a line every 12 frames.
    const int refilled = static_cast<int>((burst + 4 * Batch) / Batch * Engine::FramePeriod.count() *
                                          OutsideLog::AddressLimits.PerSecond) +
                         1;
    // The lower bound shows that the budget is really used up; silence would satisfy the upper
    // bound alone.
    EXPECT_GE(log.Count("Dropped a DiscoveryResponse without a URI from"), burst);
    EXPECT_LE(log.Count("Dropped a DiscoveryResponse without a URI from"), burst + refilled);
}

TEST_F(ClientTest, EachDifferentAnswerIsListedUntilFourSecondsOld) {
    const auto& reports = Record(discovery.OnServersDiscovered().AsStream());
    client.StartServerDiscovery();
    AwaitRequest(0);
    const auto answer = [&](const std::string& uri, bool invites) {
        DiscoveryResponse response = SampleResponse(uri, OwnVersion());
        response.DoAutoConnectPlease = invites;
        tablet.SendDatagram(tablet.Datagrams[0].Sender, DiscoveryResponseExtensions::WriteDiscoveryResponse(response));
    };
    answer("", true);
    // These two differ only in the invitation, yet they are listed as two answers. The one without
    // a URI is not listed at all.
    answer(tablet.Uri(), false);
    answer(tablet.Uri(), true);
    Advance(3s);
    EXPECT_THAT(reports, ElementsAre(SizeIs(2)));
    EXPECT_TRUE(log.Contains("Dropped a DiscoveryResponse without a URI"));

    // Repeated at three seconds, this answer is renewed. At five seconds the other is too old and
    // this one is two seconds old; at eight it is five seconds old and goes too. The repetition
    // itself causes no report.
    answer(tablet.Uri(), true);
    Advance(2s);
    ASSERT_THAT(client.DiscoveredServers(), SizeIs(1));
    EXPECT_TRUE(client.DiscoveredServers()[0].DoAutoConnectPlease);
    Advance(3s);
    EXPECT_THAT(reports, ElementsAre(SizeIs(2), SizeIs(1), IsEmpty()));
}

// Answers from anyone are kept in mind only so far: a few from each address, a few tablets' worth in all, and the
// server last connected to is heard however many others answer.
TEST_F(ClientTest, HeardServersAreBoundedPerAddressAndInAllYetTheLastServerIsHeard) {
    client.StartServerDiscovery();
    AwaitRequest(0);
    const IpEndPoint headset = tablet.Datagrams[0].Sender;
    discovery.PreferServer("127.0.0.2");
    const auto answer = [&](ScriptedPeer& from, std::int64_t serverId) {
        DiscoveryResponse response = SampleResponse(from.Uri(), OwnVersion());
        response.ServerId = serverId;
        from.SendDatagram(headset, DiscoveryResponseExtensions::WriteDiscoveryResponse(response));
    };
    // One address claims 300 different server ids, so telling servers apart by id alone would let
    // it fill the whole list.
    ScriptedPeer& flooder = AddPeer("127.0.0.3");
    for (int serverId = 1; serverId <= 300; ++serverId) {
        answer(flooder, serverId);
        if (serverId % 50 == 0) Frames();
    }
    for (int number = 1; number <= 40; ++number) answer(AddPeer("127.0.1." + std::to_string(number)), number);
    const auto from = [&](const std::string& address) {
        return std::ranges::count(client.DiscoveredServers(), address,
                                  [](const DiscoveryResponse& each) { return each.EndPoint.Address; });
    };
    Advance(1s);
    // Of the 32 places the flooder holds 2, which leaves 30 for the 40 other addresses.
    EXPECT_EQ(client.DiscoveredServers().size(), 32U);
    EXPECT_EQ(from("127.0.0.3"), 2);

    // The list is full when the preferred server first answers. It gets in and the size stays at
    // 32, so another entry has to make way.
    answer(tablet, 7);
    Advance(1s);
    EXPECT_EQ(client.DiscoveredServers().size(), 32U);
    EXPECT_EQ(from("127.0.0.2"), 1);
}

TEST_F(ClientTest, AnInvalidDiscoveryPortFallsBackToTheDefault) {
    // The ports lie on both sides of each limit: 1024 and 65535 are used as given, while 1023 and
    // 65536 give way to 47777.
    for (const auto [port, used] : {std::pair(1023, 47777), {1024, 1024}, {65535, 65535}, {65536, 47777}}) {
        // Otherwise a line from an earlier port could satisfy the checks for this one.
        log.Clear();
        discovery.StartServerDiscovery(port);
        discovery.StopServerDiscovery();
        EXPECT_TRUE(log.Contains("Started server discovery on port " + std::to_string(used) + ".")) << port;
        EXPECT_EQ(log.Contains("Invalid broadcast port number"), port != used);
    }
}

}  // namespace
}  // namespace corvane
