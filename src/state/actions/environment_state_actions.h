// Changes to the light, sky, ground and virtual display around the vehicle.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::EnvironmentStateActions {

// Names the part of the payload that Reduce copies. A new value needs a creator below and a case
// in Reduce: the switch there has no default, so a value without a case would mark the state as
// changed without changing it.
enum class ModType {
    SetAll,
    SetSkyboxExposure,
    SetSkyboxColorTemperature,
    SetActiveSkybox,
    SetActiveGround,
    SetActiveVirtualDisplay,
    SetVirtualDisplayAngle,
    SetVirtualDisplayDistance,
    SetVirtualDisplaySizeRatio,
    SetEnvironmentIlluminationType,
    SetIsUpdatingReflectionThumbnails
};
using Action = StateAction<ModType, EnvironmentState>;

// These build an action and touch no state; the change happens when the action is given to Reduce.
Action SetAll(const EnvironmentState& state);
Action SetSkyboxExposure(float exposure);
Action SetSkyboxColorTemperature(int kelvin);
Action SetActiveSkybox(const NullableString& id);
Action SetActiveGround(const NullableString& id);
Action SetActiveVirtualDisplay(const NullableString& id);
Action SetVirtualDisplayAngle(float degrees);
Action SetVirtualDisplayDistance(float ratio);
Action SetVirtualDisplaySizeRatio(float ratio);
Action SetEnvironmentIlluminationType(EnvironmentIlluminationType type);
Action SetIsUpdatingReflectionThumbnails(bool isUpdating);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::EnvironmentStateActions
