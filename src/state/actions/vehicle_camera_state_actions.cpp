/*
 * Builds the changes to the camera settings and the interior anchors, and applies them. Reduce
 * also keeps a running number that goes up whenever the anchor list is replaced, so a reader can
 * notice a new list without comparing anchors.
 */
#include "state/actions/vehicle_camera_state_actions.h"

namespace corvane::VehicleCameraStateActions {

Action SetAll(const VehicleCameraState& state) {
    return {ModType::SetAll, state};
}

Action SetVehicleCameraSettings(VehicleCameraSettings settings) {
    return {ModType::SetVehicleCameraSettings, {.VehicleCameraSettings = settings}};
}

Action SetVehicleInteriorCameraAnchors(const std::vector<VehicleInteriorCameraAnchorInfo>& anchors) {
    return {ModType::SetVehicleInteriorCameraAnchors, {.VehicleInteriorCameraAnchors = anchors}};
}

void Reduce(VeloraState& state, const Action& action) {
    VehicleCameraState& live = state.VehicleCameraState;
    const VehicleCameraState& given = action.Payload;
    switch (action.Type) {
        case ModType::SetAll: {
            // Saved first because the assignment overwrites it with the sender's number. With 4
            // live and 0 in the action, the result is 5 and not 1.
            const auto number = live.AnchorListNumber;
            live = given;
            live.AnchorListNumber = number + 1;
            break;
        }
        case ModType::SetVehicleCameraSettings: live.VehicleCameraSettings = given.VehicleCameraSettings; break;
        case ModType::SetVehicleInteriorCameraAnchors:
            live.VehicleInteriorCameraAnchors = given.VehicleInteriorCameraAnchors;
            ++live.AnchorListNumber;
            break;
    }
    state.MarkChanged(live);
}

}  // namespace corvane::VehicleCameraStateActions
