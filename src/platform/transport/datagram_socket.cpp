/*
 * Wraps one non-blocking IPv4 UDP socket, which the constructor opens and binds and the destructor
 * closes. WaitForAny sleeps on several sockets at once; Receive then takes one datagram per call.
 * Opening and sending report failure by throwing, while receiving treats a failure like an empty
 * queue. End points become system addresses, and the reverse, through ToSocketAddress and
 * ToEndPoint.
 */
#include "platform/transport/datagram_socket.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <system_error>

#include "platform/transport/socket_address.h"

namespace corvane {
namespace {

// UDP's length field has 16 bits, so no payload reaches this size and none is cut short.
constexpr std::size_t LargestDatagram = 65'536;

bool Enable(int descriptor, int option) {
    const int on = 1;
    return setsockopt(descriptor, SOL_SOCKET, option, &on, sizeof on) == 0;
}

}  // namespace

DatagramSocket::DatagramSocket(const IpEndPoint& local) {
    // Comes before the socket is opened: a malformed address throws here while there is no
    // descriptor to close.
    const sockaddr_in address = ToSocketAddress(local);
    descriptor = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // A socket that shares port 0 could be handed a port that another one is using.
    const bool isShared = local.Port != 0;
    // The chain stops at the first step that fails, so errno still belongs to that step. Sharing
    // must be enabled before bind to have an effect on it.
    if (descriptor < 0 || !Enable(descriptor, SO_BROADCAST) || (isShared && !Enable(descriptor, SO_REUSEADDR)) ||
        bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Kept first, since close may overwrite errno. The destructor does not run when a
        // constructor throws, so the descriptor has to be closed here.
        const int error = errno;
        if (descriptor >= 0) close(descriptor);
        throw std::system_error(error, std::generic_category(), "Cannot open UDP socket " + local.ToString());
    }
}

DatagramSocket::~DatagramSocket() {
    close(descriptor);
}

std::vector<std::string> DatagramSocket::BroadcastAddresses() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return {};
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);

    const auto bits = [](const sockaddr* address) {
        return reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr;
    };
    constexpr unsigned RequiredFlags = IFF_UP | IFF_BROADCAST;
    std::vector<std::string> addresses;
    for (const ifaddrs* each = first; each != nullptr; each = each->ifa_next) {
        if (each->ifa_addr == nullptr || each->ifa_addr->sa_family != AF_INET) continue;
        if ((each->ifa_flags & RequiredFlags) != RequiredFlags) continue;
        addresses.push_back(ToEndPoint({bits(each->ifa_addr) | ~bits(each->ifa_netmask)}, 0).Address);
    }
    return addresses;
}

// After a bind to port 0, this tells which port the system chose.
IpEndPoint DatagramSocket::LocalEndPoint() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    return ToEndPoint(address.sin_addr, ntohs(address.sin_port));
}

void DatagramSocket::Send(const IpEndPoint& target, std::span<const std::uint8_t> bytes) {
    const sockaddr_in to = ToSocketAddress(target);
    if (sendto(descriptor, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) < 0) {
        const int error = errno;
        throw std::system_error(error, std::generic_category(), "Cannot send to " + target.ToString());
    }
}

void DatagramSocket::ReserveReceiveBuffer(int bytes) {
    setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes);
}

std::optional<Datagram> DatagramSocket::Receive() {
    buffer.resize(LargestDatagram);
    sockaddr_in from{};
    socklen_t size = sizeof from;
    const ssize_t received =
        recvfrom(descriptor, buffer.data(), buffer.size(), 0, reinterpret_cast<sockaddr*>(&from), &size);
    // Covers an empty queue and a real error alike. A datagram without payload gives 0 instead,
    // and is returned with empty Bytes.
    if (received < 0) return std::nullopt;
    return Datagram{ToEndPoint(from.sin_addr, ntohs(from.sin_port)), {buffer.begin(), buffer.begin() + received}};
}

bool DatagramSocket::WaitForAny(std::span<DatagramSocket* const> sockets, std::chrono::milliseconds timeout) {
    std::vector<pollfd> waiting;
    for (const DatagramSocket* socket : sockets) waiting.push_back({.fd = socket->descriptor, .events = POLLIN});
    // A timeout gives 0 and a failure -1, so both count as false. A timeout of 0 only looks, and a
    // negative one waits without limit.
    return poll(waiting.data(), waiting.size(), static_cast<int>(timeout.count())) > 0;
}

}  // namespace corvane
