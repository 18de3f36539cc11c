// A UDP socket that never blocks and may broadcast.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/transport/ip_end_point.h"

namespace corvane {

struct Datagram {
    IpEndPoint Sender;
    std::vector<std::uint8_t> Bytes;
};

class DatagramSocket {
public:
    // An empty address binds every local address, and port 0 a free port. Several sockets may name the same port; each
    // of them gets the broadcasts. Throws when the end point cannot be bound.
    explicit DatagramSocket(const IpEndPoint& local);
    DatagramSocket(const DatagramSocket&) = delete;
    DatagramSocket& operator=(const DatagramSocket&) = delete;
    ~DatagramSocket();

    // The broadcast address of each network that this machine is on, loopback aside.
    static std::vector<std::string> BroadcastAddresses();

    IpEndPoint LocalEndPoint() const;

    // Throws std::system_error when the datagram cannot leave, for instance while the network is down.
    void Send(const IpEndPoint& target, std::span<const std::uint8_t> bytes);

    // The next waiting datagram, if there is one.
    std::optional<Datagram> Receive();

private:
    int descriptor = -1;
};

}  // namespace corvane
