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
        Dropped,   // By this end: of all connections, it held the most in unfinished packets, past their bound.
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
    // limits. What this end sends is not bounded by it. It also bounds what one connection may hold in packets that
    // have not all arrived, or that wait for an earlier one: what would start another beyond it is left out, as if
    // lost, and the other end sends it again later. The packet that the connection waits for next is always taken,
    // so a connection holds at most two packets of this size.
    std::size_t MaxReceivedPacketSize = 0;
    // What all connections together may hold so; 0 for no bound. Beyond it, the connection that holds the most is
    // dropped, unless it holds no more than MaxHeldUnchecked: what a behaving peer holds while its packets arrive.
    // Choose it so that every connection holding that much stays below MaxHeldInAll, or the bound is theirs together.
    std::size_t MaxHeldInAll = 0;
    std::size_t MaxHeldUnchecked = 0;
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

    // What the connections hold together in packets that have not all arrived, or that wait for an earlier one.
    std::size_t HeldBytes() const;

    // The next event, if there is one.
    std::optional<TransportEvent> Poll();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace corvane
