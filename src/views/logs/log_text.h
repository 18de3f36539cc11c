// Cuts a logged text, which may be of any length, down to what a layout can set without stalling.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// Cuts between characters, and marks the cut.
inline std::string Excerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    const auto continuesACharacter = [](unsigned char byte) { return (byte & 0xC0) == 0x80; };
    while (maxBytes > 0 && continuesACharacter(text[maxBytes])) --maxBytes;
    return std::string(text.substr(0, maxBytes)) + "…";
}

}  // namespace corvane
