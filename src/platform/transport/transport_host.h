// One end of the reliable UDP transport: a server with many connections, or a client with one. Packets arrive whole
// and in order. Nothing blocks and nothing happens in the background: the owner polls and flushes once per frame.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/transport/ip_end_point.h"

namespace corvane {

// Names a connection of one host. Numbers start at 1 and are not used again.
using ConnectionId = int;

struct TransportEvent {
    enum class Type {
        Connected,
        Received,
        Closed,    // By the other end.
        TimedOut,  // The other end fell silent, or never answered.
    };

    Type Kind;
    ConnectionId Connection;
    IpEndPoint Remote;
    std::vector<std::uint8_t> Packet;
};

struct TransportOptions {
    int MaxConnections = 100;
    std::chrono::milliseconds SilenceLimit{10'000};
    // A larger packet from the other end is never put together, let alone delivered; 0 leaves the transport's own
    // limit. What this end sends is not bounded by it.
    std::size_t MaxReceivedPacketSize = 0;
};

class TransportHost {
public:
    // An empty address binds every local address, and port 0 a free port. Throws when the end point cannot be bound.
    explicit TransportHost(const IpEndPoint& local, const TransportOptions& options = {});

    // Tells the other ends that their connections are closed.
    ~TransportHost();

    IpEndPoint LocalEndPoint() const;

    // Starts an attempt, which ends in a Connected or a TimedOut event.
    ConnectionId Connect(const IpEndPoint& server);

    // Queues a packet for the next Flush or Poll; does nothing when the connection is not open. Throws
    // std::length_error for a packet that is larger than the transport carries.
    void Send(ConnectionId connection, std::span<const std::uint8_t> packet);
    // The same to each of the connections, which share one copy of it however many they are.
    void Send(std::span<const ConnectionId> connections, std::span<const std::uint8_t> packet);

    // Closes a connection at once and frees its place; the other end is told. No event follows.
    void Disconnect(ConnectionId connection);

    void Flush();

    // The next event, if there is one.
    std::optional<TransportEvent> Poll();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace corvane
