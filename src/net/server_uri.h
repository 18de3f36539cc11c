// The address under which a tablet offers its show, such as "enet://192.168.1.10:7777".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct ServerUri {
    static constexpr std::string_view TransportScheme = "enet";

    std::string Scheme{TransportScheme};
    std::string Host;
    std::optional<std::uint16_t> Port;
    std::string Path;

    // Takes "scheme://host[:port][/path]". Throws std::invalid_argument for anything else.
    static ServerUri Parse(std::string_view text);
    std::string ToString() const;
};

}  // namespace corvane
