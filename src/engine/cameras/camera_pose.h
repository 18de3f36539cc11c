// What a virtual camera wants to see.
#pragma once

#include <optional>

#include "engine/math/math.h"

namespace corvane {

struct CameraPose {
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    // Vertical, in degrees.
    float FieldOfView = 60;
    // The point that an orbiting camera looks at.
    std::optional<Vector3> Pivot;
};

// Between two orbiting cameras the way leads around what they look at, not through it.
CameraPose Blend(const CameraPose& from, const CameraPose& to, float ratio);

// One adjustable number of a camera, with its limits.
struct CameraAxis {
    float Value = 0;
    float Min = -180;
    float Max = 180;
    // Leaving the range at one end enters it at the other.
    bool Wraps = false;

    float Clamp(float value) const;
};

}  // namespace corvane
