/*
 * Converts colours to and from hexadecimal text, one byte to a channel.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace corvane {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t rgba = 0;
    // Parsing has to reach the end, so "#12345G" is refused although it starts with digits.
    if (std::from_chars(text.begin() + 1, text.end(), rgba, 16).ptr != text.end()) return std::nullopt;
    // Six digits get a full opacity appended: FF8000 becomes FF8000FF, so both lengths share the
    // shifts below.
    if (text.size() == 7) rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<int>(rgba >> shift & 0xFF); };
    return FromBytes(channel(24), channel(16), channel(8), channel(0));
}

std::string Color::ToHex() const {
    const auto hex = [](float value) {
        return fmt::format("{:02X}", std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    };
    return "#" + hex(R) + hex(G) + hex(B) + (A < 1 ? hex(A) : "");
}

}  // namespace corvane
