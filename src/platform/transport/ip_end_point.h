// An IPv4 address with a port.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace corvane {

struct IpEndPoint {
    std::string Address;  // Dotted.
    std::uint16_t Port = 0;

    std::string ToString() const;
    bool operator==(const IpEndPoint&) const = default;
};

// True for exactly four decimal numbers of 0 to 255, joined by dots.
bool IsDottedIpv4(std::string_view text);

}  // namespace corvane
