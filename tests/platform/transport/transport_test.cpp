#include <gmock/gmock.h>

#include <list>
#include <thread>

#include "platform/transport/datagram_socket.h"
#include "platform/transport/piece_withholding_relay.h"
#include "platform/transport/transport_host.h"
#include "support/heap.h"

namespace corvane {
namespace {

using namespace std::chrono_literals;
using Type = TransportEvent::Type;

// Polls the host, and the other end if it is alive, until the host has an event.
TransportEvent NextEvent(TransportHost& host, TransportHost* other = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (auto event = host.Poll()) return *event;
        if (other != nullptr) other->Poll();
        std::this_thread::sleep_for(1ms);
    }
    throw std::runtime_error("No event arrived");
}

TEST(TransportHost, DeliversWhatWasQueuedBeforeItCloses) {
    TransportHost server({"127.0.0.1", 0});
    std::optional<TransportHost> client(std::in_place, IpEndPoint{"127.0.0.11", 0});
    const ConnectionId toServer = client->Connect(server.LocalEndPoint());
    const TransportEvent connected = NextEvent(server, &*client);
    EXPECT_EQ(connected.Kind, Type::Connected);
    EXPECT_EQ(connected.Remote, client->LocalEndPoint());

    const std::vector<std::uint8_t> packet{1, 2, 3};
    client->Send(toServer, packet);
    client->Flush();
    EXPECT_EQ(NextEvent(server).Packet, packet);

    client.reset();
    const TransportEvent closed = NextEvent(server);
    EXPECT_EQ(closed.Kind, Type::Closed);
    EXPECT_EQ(closed.Connection, connected.Connection);
    EXPECT_NO_THROW(server.Send(closed.Connection, packet));
}

TEST(TransportHost, GivesUpOnASilentPeerAndOnAnUnansweredAttempt) {
    const TransportOptions impatient{.SilenceLimit = 2s};
    TransportHost server({"127.0.0.1", 0}, impatient);
    TransportHost client({"127.0.0.1", 0});
    client.Connect(server.LocalEndPoint());
    ASSERT_EQ(NextEvent(server, &client).Kind, Type::Connected);
    EXPECT_EQ(NextEvent(server).Kind, Type::TimedOut);

    const DatagramSocket deaf({"127.0.0.1", 0});
    server.Connect(deaf.LocalEndPoint());
    EXPECT_EQ(NextEvent(server).Kind, Type::TimedOut);
}

TEST(TransportHost, BoundsOnlyThePacketsThatArrive) {
    constexpr std::size_t Limit = 5'000;
    TransportHost server({"127.0.0.1", 0}, {.MaxReceivedPacketSize = Limit});
    TransportHost client({"127.0.0.11", 0});
    const ConnectionId toServer = client.Connect(server.LocalEndPoint());
    const TransportEvent connected = NextEvent(server, &client);

    const std::vector<std::uint8_t> large(4 * Limit, 7);
    server.Send(connected.Connection, large);
    server.Flush();
    TransportEvent received = NextEvent(client, &server);
    if (received.Kind == Type::Connected) received = NextEvent(client, &server);
    EXPECT_EQ(received.Packet, large);

    const std::vector<std::uint8_t> largest(Limit, 1);
    client.Send(toServer, largest);
    client.Flush();
    EXPECT_EQ(NextEvent(server, &client).Packet, largest);
    client.Send(toServer, std::vector<std::uint8_t>(Limit + 1, 2));
    client.Flush();
    const auto deadline = std::chrono::steady_clock::now() + 500ms;
    while (std::chrono::steady_clock::now() < deadline) {
        client.Poll();
        EXPECT_FALSE(server.Poll().has_value());
        std::this_thread::sleep_for(1ms);
    }
}

// A peer behind a relay that keeps the last piece of its packets from the server.
struct WithholdingPeer {
    WithholdingPeer(const TransportHost& server, int laterPiecesFirst)
        : relay(server.LocalEndPoint(), laterPiecesFirst) {
        toServer = host.Connect(relay.EndPoint());
    }
    // Once connected.
    void Send(int wholePieces) { waiting.push_back(PieceWithholdingRelay::Unfinished(wholePieces)); }
    void Pump() {
        while (const auto event = host.Poll()) {
            if (event->Kind != Type::Connected) continue;
            for (const auto& packet : std::exchange(waiting, {})) host.Send(toServer, packet);
        }
        relay.Pump();
    }

    PieceWithholdingRelay relay;
    TransportHost host{{"127.0.0.11", 0}, {.SilenceLimit = 1min}};
    ConnectionId toServer = 0;
    std::vector<std::vector<std::uint8_t>> waiting;
};

constexpr std::size_t UnfinishedBytes(int wholePieces) {
    return wholePieces * PieceWithholdingRelay::PieceBytes + PieceWithholdingRelay::TailBytes;
}

// Runs until the server holds that much in unfinished packets, and returns the connections that ended meanwhile.
std::vector<TransportEvent> RunUntilHeld(TransportHost& server, std::list<WithholdingPeer>& peers, std::size_t held) {
    std::vector<TransportEvent> ended;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline && server.HeldBytes() != held) {
        while (auto event = server.Poll()) {
            if (event->Kind != Type::Connected && event->Kind != Type::Received) ended.push_back(*event);
        }
        for (WithholdingPeer& peer : peers) peer.Pump();
        std::this_thread::sleep_for(1ms);
    }
    return ended;
}

// Packets that never arrive in full: a connection takes those that begin ahead of the one it waits for while they
// hold no more than the limit, and that one whatever the rest hold.
TEST(TransportHost, BoundsWhatAConnectionHoldsInUnfinishedPackets) {
    constexpr std::size_t Limit = 64 * 1024;
    TransportHost server({"127.0.0.1", 0}, {.MaxReceivedPacketSize = Limit});
    std::list<WithholdingPeer> peers;
    WithholdingPeer& inOrder = peers.emplace_back(server, 0);
    WithholdingPeer& reordered = peers.emplace_back(server, 40);
    for (WithholdingPeer* peer : {&inOrder, &reordered}) {
        peer->Send(30);
        for (int count = 0; count < 20; ++count) peer->Send(3);
    }
    // Of the packets ahead, as many as fit in the limit beside what is held; the one waited for comes first in order.
    constexpr std::size_t InOrder = UnfinishedBytes(30) + 4 * UnfinishedBytes(3);
    constexpr std::size_t Reordered = 13 * UnfinishedBytes(3) + UnfinishedBytes(30);
    static_assert(InOrder <= Limit && InOrder + UnfinishedBytes(3) > Limit && Reordered <= 2 * Limit);
    EXPECT_THAT(RunUntilHeld(server, peers, InOrder + Reordered), testing::IsEmpty());
    EXPECT_EQ(server.HeldBytes(), InOrder + Reordered);
}

// All connections together hold no more than their bound: beyond it the one that holds the most goes, but never one
// that holds no more than a behaving peer does.
TEST(TransportHost, BoundsWhatAllConnectionsHoldAndDropsTheLargest) {
    constexpr std::size_t Limit = 64 * 1024;
    TransportHost server({"127.0.0.1", 0},
                         {.MaxReceivedPacketSize = Limit, .MaxHeldInAll = 3 * Limit, .MaxHeldUnchecked = Limit});
    std::list<WithholdingPeer> peers;
    peers.emplace_back(server, 0).Send(42);
    for (int number = 0; number < 3; ++number) {
        WithholdingPeer& greedy = peers.emplace_back(server, 40);
        greedy.Send(30);
        for (int count = 0; count < 20; ++count) greedy.Send(3);
    }
    constexpr std::size_t Behaving = UnfinishedBytes(42);
    constexpr std::size_t Greedy = 13 * UnfinishedBytes(3) + UnfinishedBytes(30);
    static_assert(Behaving <= Limit && Greedy > Limit && Behaving + 2 * Greedy > 3 * Limit);
    const std::vector<TransportEvent> ended = RunUntilHeld(server, peers, Behaving + Greedy);
    EXPECT_EQ(server.HeldBytes(), Behaving + Greedy);
    ASSERT_EQ(ended.size(), 2U);
    for (const TransportEvent& event : ended) {
        EXPECT_EQ(event.Kind, Type::Dropped);
        EXPECT_NE(event.Connection, 1) << "the first to connect holds one packet";
    }
}

// Many connections that each hold one packet of the largest size are bounded together too: only what a behaving peer
// holds is spared, and the peer that holds that much keeps its connection.
TEST(TransportHost, BoundsConnectionsThatEachHoldOneLargestPacket) {
    constexpr std::size_t Limit = 64 * 1024;
    constexpr std::size_t Behaving = UnfinishedBytes(3);
    constexpr std::size_t Largest = UnfinishedBytes(47);
    static_assert(Largest <= Limit && Behaving + 2 * Largest <= 3 * Limit - 1 && Behaving + 3 * Largest > 3 * Limit);
    TransportHost server({"127.0.0.1", 0},
                         {.MaxReceivedPacketSize = Limit, .MaxHeldInAll = 3 * Limit, .MaxHeldUnchecked = Behaving});
    std::list<WithholdingPeer> peers;
    peers.emplace_back(server, 0).Send(3);
    for (int number = 0; number < 5; ++number) peers.emplace_back(server, 0).Send(47);
    const std::vector<TransportEvent> ended = RunUntilHeld(server, peers, Behaving + 2 * Largest);
    EXPECT_EQ(server.HeldBytes(), Behaving + 2 * Largest);
    ASSERT_EQ(ended.size(), 3U);
    for (const TransportEvent& event : ended) {
        EXPECT_EQ(event.Kind, Type::Dropped);
        EXPECT_NE(event.Connection, 1) << "the first to connect holds what a behaving peer does";
    }
}

// A stream of finished packets, taken a frame's worth at a time, never keeps the bound from being looked at.
TEST(TransportHost, BoundsWhatAllConnectionsHoldWhileFinishedPacketsKeepComing) {
    constexpr std::size_t Limit = 64 * 1024;
    TransportHost server({"127.0.0.1", 0}, {.MaxReceivedPacketSize = Limit, .MaxHeldInAll = Limit});
    TransportHost chatty({"127.0.0.12", 0}, {.SilenceLimit = 1min});
    const ConnectionId toServer = chatty.Connect(server.LocalEndPoint());
    std::list<WithholdingPeer> peers;
    for (int number = 0; number < 2; ++number) {
        WithholdingPeer& greedy = peers.emplace_back(server, 40);
        greedy.Send(30);
        for (int count = 0; count < 20; ++count) greedy.Send(3);
    }
    const std::vector<std::uint8_t> small(16, 1);
    bool isDropped = false;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!isDropped && std::chrono::steady_clock::now() < deadline) {
        for (int count = 0; count < 200; ++count) chatty.Send(toServer, small);
        chatty.Poll();
        for (int count = 0; count < 5; ++count) {
            const auto event = server.Poll();
            isDropped = isDropped || (event && event->Kind == Type::Dropped);
        }
        for (WithholdingPeer& peer : peers) peer.Pump();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(isDropped);
    EXPECT_LE(server.HeldBytes(), Limit);
}

// Far more than the limit in finished packets, sent at once, arrives whole and in order.
TEST(TransportHost, ABurstOfTheLargestPacketsArrivesWhole) {
    constexpr std::size_t Limit = 20'000;
    TransportHost server({"127.0.0.1", 0}, {.MaxReceivedPacketSize = Limit, .MaxHeldInAll = Limit});
    TransportHost client({"127.0.0.11", 0});
    const ConnectionId toServer = client.Connect(server.LocalEndPoint());
    ASSERT_EQ(NextEvent(server, &client).Kind, Type::Connected);
    for (std::uint8_t number = 0; number < 20; ++number) {
        client.Send(toServer, std::vector<std::uint8_t>(Limit, number));
    }
    client.Flush();
    for (std::uint8_t number = 0; number < 20; ++number) {
        const TransportEvent received = NextEvent(server, &client);
        ASSERT_EQ(received.Kind, Type::Received);
        EXPECT_EQ(received.Packet, std::vector<std::uint8_t>(Limit, number));
    }
}

// An update for every connection costs the sender one copy of it, not one for each: a thousand connections that are
// slow to take it would otherwise hold a thousand.
TEST(TransportHost, ConnectionsShareOneCopyOfWhatIsSentToThemAll) {
    constexpr int Clients = 20;
    TransportHost server({"127.0.0.1", 0});
    std::vector<std::unique_ptr<TransportHost>> clients;
    std::vector<ConnectionId> connections;
    for (int client = 0; client < Clients; ++client) {
        clients.push_back(std::make_unique<TransportHost>(IpEndPoint{"127.0.0.1", 0}));
        clients.back()->Connect(server.LocalEndPoint());
        connections.push_back(NextEvent(server, clients.back().get()).Connection);
    }
    const std::vector<std::uint8_t> update(256 * 1024, 7);
    const long before = HeapBytesInUse();
    server.Send(connections, update);
    // Each connection holds the commands for the packet's pieces, a few percent of it.
    EXPECT_LT(HeapBytesInUse() - before, static_cast<long>(update.size()) * Clients / 4);

    for (const auto& client : clients) {
        TransportEvent received;
        do {
            received = NextEvent(*client, &server);
        } while (received.Kind != Type::Received);
        EXPECT_EQ(received.Packet, update);
    }
}

TEST(TransportHost, RefusesAPortInUseAndAHostName) {
    TransportHost first({"127.0.0.1", 0});
    EXPECT_THROW(TransportHost{first.LocalEndPoint()}, std::system_error);
    EXPECT_THROW(first.Connect({"tablet.example", 7777}), std::invalid_argument);
}

TEST(IpEndPoint, AcceptsOnlyDottedIpv4) {
    EXPECT_TRUE(IsDottedIpv4("192.168.1.23"));
    using namespace std::string_view_literals;
    for (const auto text : {""sv, "1.2.3"sv, "1.2.3.256"sv, "1.2.3.4/../x"sv, "1.2.3.4\0;x"sv, " 1.2.3.4"sv, "::1"sv}) {
        EXPECT_FALSE(IsDottedIpv4(text)) << text;
    }
}

}  // namespace
}  // namespace corvane
