// The UDP sockets of discovery, placed according to the device's addresses.
#pragma once

#include <optional>
#include <span>

#include "platform/transport/datagram_socket.h"

namespace corvane {

class DiscoverySockets final {
public:
    // A tablet listens on the discovery port; a headset passes 0 and hears only its answers. Throws on failure.
    explicit DiscoverySockets(std::uint16_t listenPort);

    // A failure is logged, but only once in a row: it is normal while the Wi-Fi is away.
    void Broadcast(std::uint16_t port, std::span<const std::uint8_t> bytes);
    void Send(const IpEndPoint& target, std::span<const std::uint8_t> bytes) { own.Send(target, bytes); }
    std::optional<Datagram> Receive();

private:
    DatagramSocket own;
    std::optional<DatagramSocket> broadcasts;  // A socket that is bound to one address hears none.
    bool isFailing = false;
};

}  // namespace corvane
