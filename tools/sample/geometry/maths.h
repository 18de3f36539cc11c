// The vector types and the smooth blends that the sample's shapes are made of. Space is glTF's: metres, Y up, the
// vehicle's nose towards +Z and its left side towards +X.
#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>

namespace corvane::sample {

using glm::vec2;
using glm::vec3;
using glm::vec4;

constexpr float Pi = std::numbers::pi_v<float>;

inline float Square(float value) {
    return value * value;
}

// The maximum, with its corner rounded over `width` to both sides. Curvature stays continuous, and with it reflections.
inline float SmoothMax(float a, float b, float width) {
    const float overlap = std::max(width - std::abs(a - b), 0.f) / width;
    return std::max(a, b) + overlap * overlap * overlap * width / 6;
}

inline float SmoothMin(float a, float b, float width) {
    return -SmoothMax(-a, -b, width);
}

// Rises from 0 at `from` to 1 at `to`, which may be the smaller one.
inline float Ease(float from, float to, float value) {
    const float t = std::clamp((value - from) / (to - from), 0.f, 1.f);
    return t * t * t * (t * (t * 6 - 15) + 10);
}

inline float Bell(float offset, float width) {
    return std::exp(-Square(offset / width));
}

inline vec2 OnCircle(float angle) {
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace corvane::sample
