// What the tracking service tells about the calibration and about the room's anchor.
#pragma once

#include "engine/math/math.h"
#include "model/headset/calibration.h"

namespace corvane {

struct CalibrationStatus {
    corvane::CalibrationPhase CalibrationPhase = CalibrationPhase::None;
};

enum class AnchorResult {
    Updated,    // The adopted anchor was located again.
    Created,    // An anchor was adopted.
    Destroyed,  // The adopted anchor was destroyed.
    Exception,  // A load failed; never published.
    Disabled,   // Basic tracking has no anchor.
};
CORVANE_ENUM_NAMES(AnchorResult, Updated, Created, Destroyed, Exception, Disabled)

struct SpatialAnchorStatus {
    AnchorResult Result = AnchorResult::Disabled;
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;

    bool HasAnchor() const { return Result == AnchorResult::Updated || Result == AnchorResult::Created; }
};

}  // namespace corvane
