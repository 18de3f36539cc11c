/*
 * Picks this device's own addresses, checks addresses, URIs and ports, and builds URLs. The
 * functions keep no state of their own: the addresses come from the current Device, and ports are
 * probed with short-lived sockets. The checks answer with a bool and log nothing, whereas the
 * lookups log their failures and return an empty string.
 */
#include "core/network/network_utils.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <charconv>

#include "core/logging/debug_console.h"
#include "core/network/network_constants.h"
#include "core/utilities/string_extensions.h"
#include "engine/io/file_descriptor.h"
#include "platform/device/device.h"

namespace corvane::NetworkUtils {
namespace {

bool IsLoopback(const std::string& address) {
    return address.starts_with("127.");
}

// Only EADDRINUSE counts as taken. If the socket cannot be opened, or bind fails for another
// reason, the port is reported as free.
template <typename SocketAddress>
bool IsTaken(int family, const SocketAddress& address) {
    const FileDescriptor probe(::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    return probe && ::bind(probe.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
           errno == EADDRINUSE;
}

bool IsAlphanumericOr(std::string_view others, char character) {
    // The cast matters: std::isalnum is undefined for a negative char, which bytes above 127 can
    // be.
    return std::isalnum(static_cast<unsigned char>(character)) || others.find(character) != std::string_view::npos;
}

bool IsUriText(std::string_view text) {
    const auto isHexAt = [&](size_t i) {
        return i < text.size() && std::isxdigit(static_cast<unsigned char>(text[i]));
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const bool isAllowed =
            text[i] == '%' ? isHexAt(i + 1) && isHexAt(i + 2) : IsAlphanumericOr("-._~:/?#[]@!$&'()*+,;=", text[i]);
        if (!isAllowed) return false;
    }
    return true;
}

// "[user@]host[:port]"
bool IsAuthority(std::string_view text) {
    // Without an "@", rfind gives npos, and adding 1 wraps to 0, so nothing is removed. A missing
    // "]" gives length 0 in the same way and is refused below.
    text.remove_prefix(text.rfind('@') + 1);
    const size_t hostLength = text.starts_with('[') ? text.find(']') + 1 : std::min(text.find(':'), text.size());
    if (hostLength == 0) return false;
    const std::string_view rest = text.substr(hostLength);
    if (rest.empty() || rest == ":") return true;
    uint16_t port = 0;
    // Parsing into 16 bits makes from_chars report 70000 as out of range, and the check of the end
    // refuses "80x". A bare ":" has already passed as an empty port.
    const auto [end, error] = std::from_chars(rest.data() + 1, rest.data() + rest.size(), port);
    return rest.starts_with(':') && error == std::errc() && end == rest.data() + rest.size();
}

}  // namespace

std::string GetPrivateIpAddress(std::string_view fallback) {
    const IDeviceNetwork& network = Device::Current().Network();
    // A fixed address wins over the adapters and is returned without a check that it is private.
    if (const auto& address = network.FixedAddress()) return *address;
    try {
        const std::vector<std::string> addresses = network.Ipv4Addresses();
        const auto found = std::ranges::find_if(addresses, IsPrivateIp);
        return found == addresses.end() ? std::string(fallback) : *found;
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Networking, Format("Failed to get private IP address: {0}", error.what()));
        return "";
    }
}

std::string GetLocalIpAddress() {
    // Asking the resolver for the host's name would give the same answer, but may block the frame loop for seconds.
    try {
        const std::vector<std::string> addresses = Device::Current().Network().Ipv4Addresses();
        if (const auto found = std::ranges::find_if_not(addresses, IsLoopback); found != addresses.end()) return *found;
        // Only loopback addresses are left here, and one of those is still better than none.
        if (!addresses.empty()) return addresses.front();
        DebugConsole::LogError(LogScope::Networking, "No network adapters with an IPv4 address found");
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::Networking, Format("Unable to get local IP address: {0}", error.what()));
    }
    return "";
}

bool IsPrivateIp(std::string_view text) {
    unsigned char bytes[4];
    // IsValidIp goes first because it refuses an embedded null character, at which the C string
    // would end early. An IPv6 address passes it but fails inet_pton for AF_INET, so it is never
    // private.
    if (!IsValidIp(text) || ::inet_pton(AF_INET, std::string(text).c_str(), bytes) != 1) return false;
    // The bytes are in network order, so bytes[0] is the first number of the address. In the 172
    // block, a second number of 16 to 31 is private and 32 is not.
    return bytes[0] == 10 || (bytes[0] == 172 && bytes[1] >= 16 && bytes[1] <= 31) ||
           (bytes[0] == 192 && bytes[1] == 168);
}

bool IsValidIp(std::string_view text) {
    if (text.find('\0') != std::string_view::npos) return false;
    const std::string terminated(text);
    // The larger of the two address types, so either family fits.
    in6_addr address;
    return ::inet_pton(AF_INET, terminated.c_str(), &address) == 1 ||
           ::inet_pton(AF_INET6, terminated.c_str(), &address) == 1;
}

bool IsUriStringValid(std::string_view text) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || !IsUriText(text)) return false;
    const std::string_view scheme = text.substr(0, colon);
    // The text holds a colon, so front() is valid; an empty scheme fails here because the colon
    // itself is no letter.
    if (!std::isalpha(static_cast<unsigned char>(text.front())) ||
        !std::ranges::all_of(scheme, [](char character) { return IsAlphanumericOr("+-.", character); })) {
        return false;
    }

    std::string_view rest = text.substr(colon + 1);
    if (!rest.starts_with("//")) return !rest.empty();
    rest.remove_prefix(2);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    return authority.empty() ? StringExtensions::EqualsIgnoringCase(scheme, "file") : IsAuthority(authority);
}

bool IsPortInUse(uint16_t port) {
    // One probe at a time: the IPv6 socket covers IPv4 too, and would find the other probe in its way.
    return IsTaken(AF_INET, sockaddr_in{.sin_family = AF_INET, .sin_port = htons(port)}) ||
           IsTaken(AF_INET6, sockaddr_in6{.sin6_family = AF_INET6, .sin6_port = htons(port)});
}

// Takes an int so that a value out of range can be refused before the cast, which would turn 70000
// into 4464.
uint16_t CheckedTransportPort(int port) {
    if (port > NetworkConstants::MinTransportPort && port <= UINT16_MAX) return static_cast<uint16_t>(port);
    DebugConsole::LogWarning(LogScope::Networking, Format("Invalid transport port number. Using default port {0}.",
                                                          NetworkConstants::DefaultTransportPort));
    return NetworkConstants::DefaultTransportPort;
}

std::string GetHttpUrl(std::string_view host, std::optional<int> port) {
    return host.empty() ? "" : Format("http://{0}:{1}", host, port ? std::to_string(*port) : "");
}

std::string CombineUrlPath(std::string_view a, std::string_view b) {
    // If the first part is empty or all slashes, npos + 1 wraps to 0 and leaves it empty; the min
    // does the same for the second. "a//" and "//b" give "a/b".
    return Format("{0}/{1}", a.substr(0, a.find_last_not_of('/') + 1),
                  b.substr(std::min(b.find_first_not_of('/'), b.size())));
}

}  // namespace corvane::NetworkUtils
