/*
 * Translates end points to and from sockaddr_in parts, swapping the port's byte order only on the
 * way in.
 */
#include "platform/transport/socket_address.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace corvane {

sockaddr_in ToSocketAddress(const IpEndPoint& endPoint) {
    // Fields not named here are zero, so an empty address leaves INADDR_ANY.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(endPoint.Port)};
    if (!endPoint.Address.empty() && inet_pton(AF_INET, endPoint.Address.c_str(), &address.sin_addr) != 1) {
        throw std::invalid_argument(fmt::format("'{}' is not an IPv4 address", endPoint.Address));
    }
    return address;
}

// Takes the address in network byte order but the port in host order, so callers apply ntohs
// first.
IpEndPoint ToEndPoint(in_addr address, std::uint16_t port) {
    std::array<char, INET_ADDRSTRLEN> text{};
    return {inet_ntop(AF_INET, &address, text.data(), text.size()), port};
}

}  // namespace corvane
