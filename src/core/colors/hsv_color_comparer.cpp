/*
 * Reduces a colour to a pair of bucket and brightness, and compares the pairs in that order. Greys
 * are split off first, which also keeps colours without chroma away from the division in Hue.
 */
#include "core/colors/hsv_color_comparer.h"

#include <algorithm>
#include <utility>

#include "engine/math/math.h"

namespace corvane::HSVColorComparer {
namespace {

constexpr float GrayThreshold = 0.05f;
constexpr float GrayLuminanceThreshold = 0.08f;

// ITU-R BT.709.
constexpr float RedLuminanceCoefficient = 0.2126f;
constexpr float GreenLuminanceCoefficient = 0.7152f;
constexpr float BlueLuminanceCoefficient = 0.0722f;

float Brightness(const Color& color) {
    return std::max({color.R, color.G, color.B});
}

float Chroma(const Color& color) {
    return Brightness(color) - std::min({color.R, color.G, color.B});
}

// Only for a colour that has some chroma.
float Hue(const Color& color) {
    const float brightness = Brightness(color);
    const float sixths = brightness == color.R   ? (color.G - color.B) / Chroma(color)
                         : brightness == color.G ? (color.B - color.R) / Chroma(color) + 2
                                                 : (color.R - color.G) / Chroma(color) + 4;
    // The red branch can be negative, so the hue is wrapped: (1, 0, 0.5) gives -0.5 sixths, which
    // becomes about 0.917, or 330 degrees.
    return Repeat(sixths / 6, 1);
}

// Greys get bucket -1, ahead of 0 to 6, and are ordered by luminance; the others are ordered by
// their largest channel.
std::pair<int, float> SortKey(const Color& color) {
    constexpr int GrayBucket = -1;
    const float luminance = GetLuminance(color);
    if (IsGrayscale(color, luminance)) return {GrayBucket, luminance};
    return {GetColorBucket(Hue(color)), Brightness(color)};
}

}  // namespace

int Compare(const Color& a, const Color& b) {
    const auto order = SortKey(a) <=> SortKey(b);
    return (order > 0) - (order < 0);
}

float GetLuminance(const Color& color) {
    return RedLuminanceCoefficient * color.R + GreenLuminanceCoefficient * color.G + BlueLuminanceCoefficient * color.B;
}

// The luminance must be that of the same colour; SortKey passes it in because it needs the value
// again.
bool IsGrayscale(const Color& color, float luminance) {
    return luminance < GrayLuminanceThreshold || Chroma(color) < GrayThreshold;
}

int GetColorBucket(float hue) {
    // In degrees. Beyond the last, the circle closes with the reds.
    constexpr float BucketEnds[] = {15, 45, 75, 165, 210, 270, 345};
    // An end belongs to the next bucket: 15 degrees gives 1. For 350 no end is greater, so the
    // index 7 wraps to 0.
    const auto bucket = std::ranges::upper_bound(BucketEnds, hue * 360) - BucketEnds;
    return static_cast<int>(bucket % std::ssize(BucketEnds));
}

}  // namespace corvane::HSVColorComparer
