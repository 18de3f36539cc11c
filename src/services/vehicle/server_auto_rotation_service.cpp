/*
 * Follows the vehicle state: switching auto-rotation on starts a timer, and switching it off
 * disposes of it. While the timer runs, currentRotation is the source of the angle; while it is
 * off, it copies the state's target, so that turning resumes from there.
 */
#include "services/vehicle/server_auto_rotation_service.h"

#include "engine/tasks/timers.h"
#include "model/animation_constants.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

ServerAutoRotationService::ServerAutoRotationService(IActionMap& actionMap)
    : actionMap(actionMap), currentRotation(OrinRedux::State().VehicleState.AutoRotationTargetAngle) {
    OnVehicleStateChanged(OrinRedux::State().VehicleState);
    Observe(&VeloraState::VehicleState).Subscribe(Lifetime(), [this](const VehicleState& state) {
        OnVehicleStateChanged(state);
    });
}

void ServerAutoRotationService::OnVehicleStateChanged(const VehicleState& state) {
    if (!state.AutoRotate) {
        currentRotation = state.AutoRotationTargetAngle;
        rotationUpdates.Dispose();
    } else if (!rotationUpdates.IsActive()) {
        // Stored before the first step, so that a state change caused by that step finds the timer
        // active and starts no second one.
        rotationUpdates =
            Timers::Every(Lifetime(), AnimationConstants::AutoRotateUpdateInterval, [this] { UpdateRotation(); });
        UpdateRotation();
    }
}

void ServerAutoRotationService::UpdateRotation() {
    // Wraps at a full turn: with a step of 15, 350 becomes 5.
    currentRotation = std::fmod(currentRotation + AnimationConstants::AutoRotateAngleIncrement, 360.0f);
    actionMap.RequestSetVehicleAutoRotationTargetAngle(currentRotation);
}

}  // namespace corvane
