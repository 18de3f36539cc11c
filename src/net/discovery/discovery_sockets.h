// The UDP sockets of discovery, placed according to the device's addresses.
#pragma once

#include <atomic>
#include <optional>
#include <span>
#include <thread>

#include "net/discovery/discovery_queue.h"
#include "platform/transport/datagram_socket.h"

namespace corvane {

class DiscoverySockets final {
public:
    // A tablet listens on the discovery port; a headset passes 0 and hears only its answers. Throws on failure.
    explicit DiscoverySockets(std::uint16_t listenPort);
    DiscoverySockets(const DiscoverySockets&) = delete;
    DiscoverySockets& operator=(const DiscoverySockets&) = delete;
    ~DiscoverySockets();

    // A failure is logged, but only once in a row: it is normal while the Wi-Fi is away.
    void Broadcast(std::uint16_t port, std::span<const std::uint8_t> bytes);
    void Send(const IpEndPoint& target, std::span<const std::uint8_t> bytes) { own.Send(target, bytes); }
    // What has arrived, straight from the sockets. Not while draining.
    std::optional<Datagram> Receive();

    // From now on a thread of its own takes every datagram off the sockets as it comes and offers it to the queue,
    // which outlives this. Its owner takes them from the queue. At most once.
    void DrainInto(DiscoveryQueue& queue);

private:
    void Drain(DiscoveryQueue& queue);

    DatagramSocket own;
    std::optional<DatagramSocket> broadcasts;  // A socket that is bound to one address hears none.
    bool isFailing = false;
    std::atomic<bool> isStopping = false;
    std::thread draining;
};

}  // namespace corvane
