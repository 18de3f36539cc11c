// A UDP socket that never blocks and may broadcast.
#pragma once

#include <chrono>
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

    // Asks the system to keep this much of datagrams that wait; it may keep less.
    void ReserveReceiveBuffer(int bytes);

    // The next waiting datagram, if there is one. One thread at a time may receive; any may send meanwhile.
    std::optional<Datagram> Receive();

    // Waits until one of the sockets has a datagram waiting, or the time is up. Says whether one has.
    static bool WaitForAny(std::span<DatagramSocket* const> sockets, std::chrono::milliseconds timeout);

private:
    int descriptor = -1;
    std::vector<std::uint8_t> buffer;  // As large as a datagram may be, so that one call takes it whole.
};

}  // namespace corvane
