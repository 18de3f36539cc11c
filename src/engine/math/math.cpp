/*
 * Builds rotations from degrees and takes them apart again, with the scalar helpers that this
 * needs. Normalized returns zero for a vector without direction, which LookRotation uses to notice
 * unusable input. Repeat brings the angles of ToEuler and DeltaAngle into range.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane {

Quaternion FromEuler(Vector3 degrees) {
    return AngleAxis(degrees.y, Directions::Up) * AngleAxis(degrees.x, Directions::Right) *
           AngleAxis(degrees.z, Directions::Forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const auto axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can carry the sine just past 1, where asin would give NaN.
    const double pitch = std::asin(std::clamp(-axes[2].y, -1.0, 1.0));
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    const bool isVertical = std::abs(axes[2].y) > 0.9999999;
    const double yaw = isVertical ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const double roll = isVertical ? 0 : std::atan2(axes[0].y, axes[1].y);
    const Vector3 degrees = glm::degrees(glm::dvec3(pitch, yaw, roll));
    return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const auto z = Normalized(forward);
    if (z == Vector3(0)) return NoRotation;
    auto x = Normalized(glm::cross(up, z));
    // Up lies along forward here, so another axis stands in: looking straight up, Forward does,
    // and x comes out as (1, 0, 0).
    if (x == Vector3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? Directions::Forward : Directions::Up));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector3(0);
}

bool Approximately(float a, float b) {
    constexpr float Smallest = std::numeric_limits<float>::denorm_min();
    // The second limit lets 0 equal 0, where the relative one is 0 and no difference is less than
    // that.
    return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * Smallest);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself: -1e-9 with 360 gives 360, which has to
    // become 0.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10: -340 + 180 is -160, which wraps to 200 and gives 20.
    return Repeat(to - from + 180, 360) - 180;
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float ratio) {
    return glm::normalize(glm::slerp(from, to, ratio));
}

}  // namespace corvane
