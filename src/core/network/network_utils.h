// The device's own addresses, and the checking and building of addresses and URLs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane::NetworkUtils {

// The address under which the other devices of the show reach this one.
std::string GetPrivateIpAddress(std::string_view fallback = "");
// An IPv4 address of this device, private or not, for display; empty, with an error in the log, if it has none.
std::string GetLocalIpAddress();

bool IsPrivateIp(std::string_view text);
bool IsValidIp(std::string_view text);
// Whether the text is a well-formed absolute URI.
bool IsUriStringValid(std::string_view text);
// Whether a UDP socket holds the port, over IPv4 or IPv6.
bool IsPortInUse(uint16_t port);
// The port itself, or the default, with a warning, in place of one that is reserved for the system.
uint16_t CheckedTransportPort(int port);

// Empty for an empty host.
std::string GetHttpUrl(std::string_view host, std::optional<int> port = std::nullopt);
// Joins the two with exactly one "/".
std::string CombineUrlPath(std::string_view a, std::string_view b);

}  // namespace corvane::NetworkUtils
