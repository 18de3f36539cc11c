// The engine's vectors, quaternions and matrices, and the geometry done with them.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed, in metres: X right, Y up, Z forward. Angles are in degrees.
// glm's default constructors leave values unset, so always initialise; a Quaternion's arguments are w, x, y, z.
namespace corvane {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Directions {
inline constexpr Vector3 Right{1, 0, 0};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
}  // namespace Directions

inline constexpr Quaternion NoRotation{1, 0, 0, 0};

struct Ray {
    Vector3 Origin{0};
    Vector3 Direction = Directions::Forward;

    Vector3 At(float distance) const { return Origin + Direction * distance; }
};

// Euler angles turn about Z first, then X, then Y. They come back within [0, 360).
Quaternion FromEuler(Vector3 degrees);
Vector3 ToEuler(Quaternion rotation);

Quaternion AngleAxis(float degrees, Vector3 axis);
// The rotation whose Z axis points along forward. No direction gives no rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = Directions::Up);

// A vector too short to have a direction gives zero.
Vector3 Normalized(Vector3 vector);

// Equal but for rounding.
bool Approximately(float a, float b);

// The value brought into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, within [-180, 180).
float DeltaAngle(float from, float to);
// Where the value lies between two others, within [0, 1].
float InverseLerp(float from, float to, float value);

// Not clamped: a ratio outside [0, 1] overshoots.
template <class T>
T Lerp(const T& from, const T& to, float ratio) {
    return from * (1 - ratio) + to * ratio;
}
// Along the shorter way.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float ratio);

}  // namespace corvane
