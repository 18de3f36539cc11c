/*
 * Builds the changes to the displayed vehicle, covering its identity, placement, colours,
 * animation and info displays, and applies them to the live state. Most kinds copy a single field
 * and leave the rest alone. Changing the active vehicle also clears the model variant, so a caller
 * that sets both must send the vehicle first and the variant second. Reduce marks the state as
 * changed in each case.
 */
#include "state/actions/vehicle_state_actions.h"

namespace corvane::VehicleStateActions {

Action SetAll(const VehicleState& state) {
    return {ModType::SetAll, state};
}

Action SetActiveVehicle(const NullableString& id) {
    return {ModType::SetActiveVehicle, {.ActiveVehicleId = id}};
}

Action SetActiveVehicleModelVariant(const NullableString& id) {
    return {ModType::SetActiveVehicleModelVariant, {.ActiveVehicleModelVariantId = id}};
}

Action SetOriginPosition(Vector3 position) {
    return {ModType::SetOriginPosition, {.OriginPosition = position}};
}

Action SetOriginRotationY(float degrees) {
    return {ModType::SetOriginRotationY, {.OriginRotationY = degrees}};
}

Action SetExteriorColor(const NullableString& id) {
    return {ModType::SetExteriorColor, {.ActiveExteriorColorId = id}};
}

Action SetInteriorColor(const NullableString& id) {
    return {ModType::SetInteriorColor, {.ActiveInteriorColorId = id}};
}

Action SetAutoRotate(bool autoRotate) {
    return {ModType::SetAutoRotate, {.AutoRotate = autoRotate}};
}

Action SetAutoRotationTargetAngle(float degrees) {
    return {ModType::SetAutoRotationTargetAngle, {.AutoRotationTargetAngle = degrees}};
}

// A whole percentage, stored as given and without limits.
Action SetScale(int percent) {
    return {ModType::SetScale, {.Scale = percent}};
}

Action SetSpawnAnimationType(SpawnAnimationType type) {
    return {ModType::SetSpawnAnimationType, {.SpawnAnimationType = type}};
}

Action SetInfoBoxesEnabled(bool enabled) {
    return {ModType::SetInfoBoxesEnabled, {.InfoBoxesEnabled = enabled}};
}

Action SetTabletInfoCanvasType(VehicleInfoCanvasType type) {
    return {ModType::SetTabletInfoCanvasType, {.TabletInfoCanvasType = type}};
}

// Writes VehicleSpawningState. The creator of the same name in VehicleInfoListStateActions
// concerns the asset loading state of a listed vehicle instead.
Action SetVehicleLoadingState(SpawnableAnimationState state) {
    return {ModType::SetVehicleLoadingState, {.VehicleSpawningState = state}};
}

void Reduce(VeloraState& state, const Action& action) {
    VehicleState& live = state.VehicleState;
    const VehicleState& given = action.Payload;
    switch (action.Type) {
        // Takes vehicle and variant exactly as sent; the clearing below does not apply here.
        case ModType::SetAll: live = given; break;
        case ModType::SetActiveVehicle:
            // Must compare before the next line overwrites the old id. Going from vehicle A with
            // variant A2 to vehicle B clears A2, while sending A again keeps it.
            if (live.ActiveVehicleId != given.ActiveVehicleId) live.ActiveVehicleModelVariantId = "";
            live.ActiveVehicleId = given.ActiveVehicleId;
            break;
        case ModType::SetActiveVehicleModelVariant:
            live.ActiveVehicleModelVariantId = given.ActiveVehicleModelVariantId;
            break;
        case ModType::SetOriginPosition: live.OriginPosition = given.OriginPosition; break;
        case ModType::SetOriginRotationY: live.OriginRotationY = given.OriginRotationY; break;
        // Colour ids are independent of the vehicle id here: a change of vehicle leaves both in
        // place until they are set anew.
        case ModType::SetExteriorColor: live.ActiveExteriorColorId = given.ActiveExteriorColorId; break;
        case ModType::SetInteriorColor: live.ActiveInteriorColorId = given.ActiveInteriorColorId; break;
        case ModType::SetAutoRotate: live.AutoRotate = given.AutoRotate; break;
        case ModType::SetAutoRotationTargetAngle: live.AutoRotationTargetAngle = given.AutoRotationTargetAngle; break;
        case ModType::SetScale: live.Scale = given.Scale; break;
        case ModType::SetSpawnAnimationType: live.SpawnAnimationType = given.SpawnAnimationType; break;
        case ModType::SetInfoBoxesEnabled: live.InfoBoxesEnabled = given.InfoBoxesEnabled; break;
        case ModType::SetTabletInfoCanvasType: live.TabletInfoCanvasType = given.TabletInfoCanvasType; break;
        case ModType::SetVehicleLoadingState: live.VehicleSpawningState = given.VehicleSpawningState; break;
    }
    // Reached even when the new value equals the old one, so a repeated action marks the vehicle
    // state again.
    state.MarkChanged(live);
}

}  // namespace corvane::VehicleStateActions
