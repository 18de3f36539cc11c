// Changes to the options that all headsets follow.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::HeadsetStateActions {

// The chosen value tells the reducer which payload field to trust, so a new kind needs both a
// creator and a reducer branch.
enum class ModType {
    SetAll,
    SetGesturesEnabled,
    SetHandTrackingEnabled,
    SetSpaceWarpEnabled,
    SetTrackingMode,
    SetMeshingEnabled,
    SetMeshingMode
};
using Action = StateAction<ModType, HeadsetState>;

Action SetAll(const HeadsetState& state);
Action SetGesturesEnabled(bool enabled);
Action SetHandTrackingEnabled(bool enabled);
Action SetSpaceWarpEnabled(bool enabled);
Action SetTrackingMode(HeadsetTrackingMode mode);
Action SetMeshingEnabled(bool enabled);
Action SetMeshingMode(HeadsetMeshingMode mode);

// Takes the action as const, so the same one can be applied to more than one state.
void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::HeadsetStateActions
