// Changes to the vehicle on show. Another vehicle starts without a model variant.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::VehicleStateActions {

// Names the change that an action asks for. Each value has a creator function of the same name
// below, so a new kind of change needs both, and a branch for it in Reduce.
enum class ModType {
    SetAll,
    SetActiveVehicle,
    SetActiveVehicleModelVariant,
    SetOriginPosition,
    SetOriginRotationY,
    SetExteriorColor,
    SetInteriorColor,
    SetAutoRotate,
    SetAutoRotationTargetAngle,
    SetScale,
    SetSpawnAnimationType,
    SetInfoBoxesEnabled,
    SetTabletInfoCanvasType,
    SetVehicleLoadingState
};
using Action = StateAction<ModType, VehicleState>;

Action SetAll(const VehicleState& state);
Action SetActiveVehicle(const NullableString& id);
Action SetActiveVehicleModelVariant(const NullableString& id);
Action SetOriginPosition(Vector3 position);
Action SetOriginRotationY(float degrees);
Action SetExteriorColor(const NullableString& id);
Action SetInteriorColor(const NullableString& id);
Action SetAutoRotate(bool autoRotate);
Action SetAutoRotationTargetAngle(float degrees);
Action SetScale(int percent);
Action SetSpawnAnimationType(SpawnAnimationType type);
Action SetInfoBoxesEnabled(bool enabled);
Action SetTabletInfoCanvasType(VehicleInfoCanvasType type);
// Takes the spawn state of the vehicle on show. The loading of a vehicle by its id is a different
// matter, with AssetLoadingState as its type.
Action SetVehicleLoadingState(SpawnableAnimationState state);

// Changes state in place and leaves the action as it is.
void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::VehicleStateActions
