/*
 * Formats an end point as text and checks whether text is a dotted IPv4 address.
 */
#include "platform/transport/ip_end_point.h"

#include <arpa/inet.h>
#include <fmt/format.h>

namespace corvane {

std::string IpEndPoint::ToString() const {
    return fmt::format("{}:{}", Address, Port);
}

bool IsDottedIpv4(std::string_view text) {
    in_addr parsed{};
    // inet_pton would stop at a null character and accept what stands before it.
    return text.find('\0') == std::string_view::npos && inet_pton(AF_INET, std::string(text).c_str(), &parsed) == 1;
}

}  // namespace corvane
