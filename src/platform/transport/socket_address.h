// Converts between end points and the system's socket addresses.
#pragma once

#include <netinet/in.h>

#include "platform/transport/ip_end_point.h"

namespace corvane {

// An empty address stands for every local address. Throws std::invalid_argument for any other text that is not dotted
// IPv4: names are never resolved, because that would block the frame loop.
sockaddr_in ToSocketAddress(const IpEndPoint& endPoint);

IpEndPoint ToEndPoint(in_addr address, std::uint16_t port);

}  // namespace corvane
