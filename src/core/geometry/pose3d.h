// A position with a rotation, in the form that the show state and the wire carry.
#pragma once

#include <string>
#include <tuple>

#include "engine/math/math.h"

namespace corvane {

// Converts to and from the engine's quaternion without normalising.
struct SerializableQuaternion {
    float X = 0;
    float Y = 0;
    float Z = 0;
    float W = 1;

    constexpr SerializableQuaternion() = default;
    constexpr SerializableQuaternion(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    constexpr SerializableQuaternion(const Quaternion& value) : X(value.x), Y(value.y), Z(value.z), W(value.w) {}

    constexpr Quaternion ToQuaternion() const { return {W, X, Y, Z}; }
    constexpr operator Quaternion() const { return ToQuaternion(); }
    std::string ToString() const;

    bool operator==(const SerializableQuaternion&) const = default;

    static auto Fields(auto& self) { return std::tie(self.X, self.Y, self.Z, self.W); }
};

struct Pose3D {
    Vector3 Position{0};
    SerializableQuaternion Rotation;

    std::string ToString() const;
};

}  // namespace corvane
