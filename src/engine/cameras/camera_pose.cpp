/*
 * Mixes two camera poses into one, and keeps an axis value within its limits by wrapping or
 * clamping.
 */
#include "engine/cameras/camera_pose.h"

#include <algorithm>

namespace corvane {

CameraPose Blend(const CameraPose& from, const CameraPose& to, float ratio) {
    CameraPose pose{.FieldOfView = Lerp(from.FieldOfView, to.FieldOfView, ratio)};

    // Angle by angle: the shortest arc between two upright views would tip the horizon on the way.
    const auto start = ToEuler(from.Rotation);
    const auto end = ToEuler(to.Rotation);
    const Vector3 turn{DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)};
    pose.Rotation = FromEuler(start + turn * ratio);

    if (from.Pivot && to.Pivot) {
        pose.Pivot = Lerp(*from.Pivot, *to.Pivot, ratio);
        const float distance =
            Lerp(glm::distance(from.Position, *from.Pivot), glm::distance(to.Position, *to.Pivot), ratio);
        // Backs away from the mixed pivot against the mixed view direction, so the pivot stays
        // straight ahead; halfway between distances 2 and 4 the camera stands 3 away.
        pose.Position = *pose.Pivot - pose.Rotation * Directions::Forward * distance;
    } else {
        pose.Position = Lerp(from.Position, to.Position, ratio);
    }
    return pose;
}

float CameraAxis::Clamp(float value) const {
    // From -180 to 180, a wrapping 190 becomes -180 + 10 = -170. Without wrapping, std::min keeps
    // the bounds of std::clamp in order even if Min exceeds Max; the result is then Max.
    return Wraps ? Min + Repeat(value - Min, Max - Min) : std::clamp(value, std::min(Min, Max), Max);
}

}  // namespace corvane
