/*
 * Builds actions for the environment and applies them to the state. A creator for one setting
 * fills that field of an otherwise default EnvironmentState, and Reduce uses the action's type to
 * pick the same field out again. Creator and case must therefore name the same field, or a default
 * value reaches the live state. Values are passed on as given, without clamping.
 */
#include "state/actions/environment_state_actions.h"

namespace corvane::EnvironmentStateActions {

// Here the payload is a complete state, so the fields of the single setters are overwritten
// together.
Action SetAll(const EnvironmentState& state) {
    return {ModType::SetAll, state};
}

Action SetSkyboxExposure(float exposure) {
    return {ModType::SetSkyboxExposure, {.SkyboxExposure = exposure}};
}

Action SetSkyboxColorTemperature(int kelvin) {
    return {ModType::SetSkyboxColorTemperature, {.SkyboxColorTemperature = kelvin}};
}

// The id is not checked against the content, and a null or empty one is carried like any other
// value.
Action SetActiveSkybox(const NullableString& id) {
    return {ModType::SetActiveSkybox, {.ActiveSkyboxId = id}};
}

Action SetActiveGround(const NullableString& id) {
    return {ModType::SetActiveGround, {.ActiveGroundId = id}};
}

Action SetActiveVirtualDisplay(const NullableString& id) {
    return {ModType::SetActiveVirtualDisplay, {.ActiveVirtualDisplayId = id}};
}

Action SetVirtualDisplayAngle(float degrees) {
    return {ModType::SetVirtualDisplayAngle, {.VirtualDisplayAngle = degrees}};
}

Action SetVirtualDisplayDistance(float ratio) {
    return {ModType::SetVirtualDisplayDistance, {.VirtualDisplayDistance = ratio}};
}

Action SetVirtualDisplaySizeRatio(float ratio) {
    return {ModType::SetVirtualDisplaySizeRatio, {.VirtualDisplaySizeRatio = ratio}};
}

Action SetEnvironmentIlluminationType(EnvironmentIlluminationType type) {
    return {ModType::SetEnvironmentIlluminationType, {.EnvironmentIlluminationType = type}};
}

Action SetIsUpdatingReflectionThumbnails(bool isUpdating) {
    return {ModType::SetIsUpdatingReflectionThumbnails, {.IsUpdatingReflectionThumbnails = isUpdating}};
}

void Reduce(VeloraState& state, const Action& action) {
    EnvironmentState& live = state.EnvironmentState;
    const EnvironmentState& given = action.Payload;
    switch (action.Type) {
        case ModType::SetAll: live = given; break;
        // One field is copied, since the rest of the payload holds defaults:
        // SetSkyboxExposure(0.5f) changes the exposure, whereas copying all of given would also
        // reset the skybox, the ground and the display.
        case ModType::SetSkyboxExposure: live.SkyboxExposure = given.SkyboxExposure; break;
        case ModType::SetSkyboxColorTemperature: live.SkyboxColorTemperature = given.SkyboxColorTemperature; break;
        case ModType::SetActiveSkybox: live.ActiveSkyboxId = given.ActiveSkyboxId; break;
        case ModType::SetActiveGround: live.ActiveGroundId = given.ActiveGroundId; break;
        case ModType::SetActiveVirtualDisplay: live.ActiveVirtualDisplayId = given.ActiveVirtualDisplayId; break;
        case ModType::SetVirtualDisplayAngle: live.VirtualDisplayAngle = given.VirtualDisplayAngle; break;
        case ModType::SetVirtualDisplayDistance: live.VirtualDisplayDistance = given.VirtualDisplayDistance; break;
        case ModType::SetVirtualDisplaySizeRatio: live.VirtualDisplaySizeRatio = given.VirtualDisplaySizeRatio; break;
        case ModType::SetEnvironmentIlluminationType:
            live.EnvironmentIlluminationType = given.EnvironmentIlluminationType;
            break;
        case ModType::SetIsUpdatingReflectionThumbnails:
            live.IsUpdatingReflectionThumbnails = given.IsUpdatingReflectionThumbnails;
            break;
    }
    // Reached after any of the cases, and also when the given value equals the live one.
    state.MarkChanged(live);
}

}  // namespace corvane::EnvironmentStateActions
