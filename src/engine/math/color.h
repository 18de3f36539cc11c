// A colour as authors and screens give it: sRGB channels and opacity, each from 0 to 1 (more for glowing things).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace corvane {

struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // "#RRGGBB" or "#RRGGBBAA"; ToHex leaves a full opacity out.
    static std::optional<Color> FromHex(std::string_view text);
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(const Color& other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    bool operator==(const Color&) const = default;
};

}  // namespace corvane
