// Changes to what the tablet's cameras know of the vehicle.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::VehicleCameraStateActions {

enum class ModType { SetAll, SetVehicleCameraSettings, SetVehicleInteriorCameraAnchors };
using Action = StateAction<ModType, VehicleCameraState>;

Action SetAll(const VehicleCameraState& state);
Action SetVehicleCameraSettings(VehicleCameraSettings settings);
Action SetVehicleInteriorCameraAnchors(const std::vector<VehicleInteriorCameraAnchorInfo>& anchors);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::VehicleCameraStateActions
