// The keys of the texts by which enumerations are shown. A value that has no text logs a warning and gives its name,
// unless noted.
#pragma once

#include <string>

#include "model/environment/environment_records.h"
#include "model/headset/calibration.h"
#include "model/headset/headset_modes.h"
#include "model/headset/update_status.h"
#include "model/notifications/i_toasts.h"
#include "model/vehicle/vehicle_presentation.h"
#include "model/viewer/viewer_records.h"

namespace corvane {

namespace CalibrationPhaseExtensions {
std::string ToLocalizedState(CalibrationPhase phase);  // In the headset.
std::string ToLocalizedStateControlDevice(CalibrationPhase phase);
}  // namespace CalibrationPhaseExtensions

namespace HeadsetTrackingModeExtensions {
std::string ToLocalizationKey(HeadsetTrackingMode mode);
}

namespace MeshingModeExtensions {
std::string ToLocalizationKey(HeadsetMeshingMode mode);
}

namespace FirmwareUpdateStatusExtensions {
std::string ToLocalizedKey(FirmwareUpdateStatus status);  // Empty for None and for unknown values.
}

namespace UpdateStatusExtensions {
std::string ToLocalizedState(UpdateStatus status);  // Empty unless an update is under way.
}

namespace SpawnAnimationTypeExtensions {
std::string ToLocalizedState(SpawnAnimationType type);
}

namespace VehicleInfoCanvasTypeExtensions {
std::string ToLocalizedState(VehicleInfoCanvasType type);
}

namespace EnvironmentIlluminationTypeExtensions {
std::string ToLocalizedState(EnvironmentIlluminationType type);  // Empty, after the warning, for unknown values.
}

namespace ScreensaverColorSwitchModeExtensions {
std::string ToLocalizedState(ScreensaverColorSwitchMode mode);
}

namespace ToastTypeExtensions {
std::string ToLocalizationKey(ToastType type);
}

}  // namespace corvane
