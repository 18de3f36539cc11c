/*
 * Builds actions for the headset settings and applies them to the state. Apart from SetAll, a
 * creator sets one field and leaves the others at their defaults, and Reduce copies that one
 * field. A creator and its case have to agree on the field.
 */
#include "state/actions/headset_state_actions.h"

namespace corvane::HeadsetStateActions {

Action SetAll(const HeadsetState& state) {
    return {ModType::SetAll, state};
}

Action SetGesturesEnabled(bool enabled) {
    return {ModType::SetGesturesEnabled, {.GesturesEnabled = enabled}};
}

Action SetHandTrackingEnabled(bool enabled) {
    return {ModType::SetHandTrackingEnabled, {.HandTrackingEnabled = enabled}};
}

Action SetSpaceWarpEnabled(bool enabled) {
    return {ModType::SetSpaceWarpEnabled, {.SpaceWarpEnabled = enabled}};
}

Action SetTrackingMode(HeadsetTrackingMode mode) {
    return {ModType::SetTrackingMode, {.TrackingMode = mode}};
}

// Switches meshing without touching MeshingMode, so the chosen mode is still there when meshing is
// turned on again.
Action SetMeshingEnabled(bool enabled) {
    return {ModType::SetMeshingEnabled, {.MeshingEnabled = enabled}};
}

Action SetMeshingMode(HeadsetMeshingMode mode) {
    return {ModType::SetMeshingMode, {.MeshingMode = mode}};
}

void Reduce(VeloraState& state, const Action& action) {
    HeadsetState& live = state.HeadsetState;
    const HeadsetState& given = action.Payload;
    switch (action.Type) {
        case ModType::SetAll: live = given; break;
        // Copying all of given here would reset the tracking and meshing settings to their
        // defaults.
        case ModType::SetGesturesEnabled: live.GesturesEnabled = given.GesturesEnabled; break;
        case ModType::SetHandTrackingEnabled: live.HandTrackingEnabled = given.HandTrackingEnabled; break;
        case ModType::SetSpaceWarpEnabled: live.SpaceWarpEnabled = given.SpaceWarpEnabled; break;
        case ModType::SetTrackingMode: live.TrackingMode = given.TrackingMode; break;
        case ModType::SetMeshingEnabled: live.MeshingEnabled = given.MeshingEnabled; break;
        case ModType::SetMeshingMode: live.MeshingMode = given.MeshingMode; break;
        // An unknown type is reported and leaves before MarkChanged, so the state is neither
        // altered nor marked.
        default: return WarnOfUnhandledAction("HeadsetStateActions", static_cast<int>(action.Type));
    }
    state.MarkChanged(live);
}

}  // namespace corvane::HeadsetStateActions
