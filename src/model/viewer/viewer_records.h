// What the tablet's vehicle viewer looks at, and from where. The records have no equality, so that observers of the
// state take each published one as new.
#pragma once

#include <string>

#include "core/geometry/pose3d.h"
#include "engine/text/enum_names.h"
#include "model/nullable_string.h"

namespace corvane {

// TestRun while a performance test runs.
enum class ViewModus { Regular, TestRun };
CORVANE_ENUM_NAMES(ViewModus, Regular, TestRun)

enum class ViewMode { Orbit, HeadsetPov, InteriorPov, Cinematic };
CORVANE_ENUM_NAMES(ViewMode, Orbit, HeadsetPov, InteriorPov, Cinematic)

enum class ScreensaverColorSwitchMode { Never, OncePerLoop, AllPerLoop };
CORVANE_ENUM_NAMES(ScreensaverColorSwitchMode, Never, OncePerLoop, AllPerLoop)

struct CameraViewMode {
    corvane::ViewMode ViewMode = ViewMode::Orbit;
    NullableString ViewModeId;  // The headset or the interior anchor that is followed.

    std::string ToString() const;
};

struct VehicleCameraSettings {
    float VehicleCameraTargetHeight = 0;
    float VehicleBaseCameraZoom = 0;  // The distance of the orbit.

    std::string ToString() const;
};

struct VehicleInteriorCameraAnchorInfo {
    std::string PointId;
    Pose3D Pose;
    std::string LocalizedNameKey;

    std::string ToString() const;
};

}  // namespace corvane
