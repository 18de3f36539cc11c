/*
 * Cuts a server address into scheme, host, optional port and path, and joins them again. Parse
 * keeps the slash in the path but drops the other separators, which ToString puts back. Whatever
 * does not fit ends in the one exception that Refuse throws.
 */
#include "net/server_uri.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace corvane {
namespace {

constexpr std::string_view SchemeSeparator = "://";

[[noreturn]] void Refuse() {
    throw std::invalid_argument("The server's URI is malformed");
}

// Takes 0 to 65535. An empty text, a sign or a larger number gives an error, and "77x" is refused
// because the parse stops before its end.
std::uint16_t ParsePort(std::string_view digits) {
    std::uint16_t port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    if (error != std::errc() || end != digits.data() + digits.size()) Refuse();
    return port;
}

}  // namespace

ServerUri ServerUri::Parse(std::string_view text) {
    const std::size_t schemeEnd = text.find(SchemeSeparator);
    const bool isPrintable = std::ranges::all_of(text, [](char each) { return each > ' ' && each <= '~'; });
    if (schemeEnd == 0 || schemeEnd == std::string_view::npos || !isPrintable) Refuse();

    const std::string_view rest = text.substr(schemeEnd + SchemeSeparator.size());
    const std::string_view authority = rest.substr(0, rest.find('/'));
    // In "[::1]" the colons belong to the host, so a closing bracket means no port. "[::1]:7777"
    // still splits at its last colon.
    const std::size_t colon = authority.ends_with(']') ? std::string_view::npos : authority.rfind(':');
    ServerUri uri{.Scheme = std::string(text.substr(0, schemeEnd)),
                  .Host = std::string(authority.substr(0, colon)),
                  .Path = std::string(rest.substr(authority.size()))};
    if (uri.Host.empty()) Refuse();
    if (colon != std::string_view::npos) uri.Port = ParsePort(authority.substr(colon + 1));
    return uri;
}

std::string ServerUri::ToString() const {
    return fmt::format("{}{}{}{}{}", Scheme, SchemeSeparator, Host, Port ? fmt::format(":{}", *Port) : "", Path);
}

}  // namespace corvane
