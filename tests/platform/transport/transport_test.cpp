#include <gmock/gmock.h>
#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <thread>

#include "platform/transport/datagram_socket.h"
#include "platform/transport/transport_host.h"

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

long HeapBytesInUse() {
#if __has_feature(address_sanitizer)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    return static_cast<long>(mallinfo2().uordblks);
#endif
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
