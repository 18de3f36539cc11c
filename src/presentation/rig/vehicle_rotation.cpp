/*
 * Turns its object about one axis towards the target angle in the vehicle state. While
 * auto-rotation is on, it runs on past each target; otherwise it eases to the target by the
 * shorter way. Each turn replaces the one before.
 */
#include "presentation/rig/vehicle_rotation.h"

#include "engine/tweens/tweens.h"
#include "model/animation_constants.h"
#include "state/orin_redux.h"

namespace corvane {

void VehicleRotation::Start() {
    Observe(&VeloraState::VehicleState).Subscribe(Lifetime(), [this](const VehicleState& state) {
        OnVehicleStateChanged(state);
    });
}

void VehicleRotation::OnVehicleStateChanged(const VehicleState& state) {
    const float target = state.AutoRotationTargetAngle;
    // The first state is applied without a tween, and fills the angle that the comparison below
    // relies on.
    if (!currentTargetAngle) Transform().SetLocalEulerAngles(axis * currentTargetAngle.emplace(target));

    const bool wasSwitched = std::exchange(autoRotate, state.AutoRotate) != state.AutoRotate;
    if (wasSwitched && !autoRotate) {
        Tweens::Kill(Transform());
        // Set by hand, so that a reset cut short here does not go on blocking SpinPast.
        rotationState = RotationState::Idle;
    }
    // Any change of the vehicle state arrives here, so an unchanged target must not restart the
    // turn. Switching on is the exception, as it has to start the spin.
    if (Approximately(target, *currentTargetAngle) && !(wasSwitched && autoRotate)) return;

    currentTargetAngle = target;
    autoRotate ? SpinPast(target) : ResetTo(target);
}

void VehicleRotation::SpinPast(float target) {
    if (rotationState == RotationState::ResetToTarget) return;
    float goal = target + AnimationConstants::AutoRotateBuffer;
    // Keeps the turn going forward: at 350 degrees, a goal of 20 becomes 380.
    if (goal <= CurrentAngle()) goal += 360;
    const bool wasSpinning = std::exchange(rotationState, RotationState::Spinning) == RotationState::Spinning;
    // Linear when already spinning, so that the speed does not dip at each new target; from rest
    // it speeds up gently.
    TurnTo(goal, AnimationConstants::AutoRotateBufferedTweenDuration, wasSpinning ? Ease::Linear : Ease::InSine);
}

void VehicleRotation::ResetTo(float target) {
    rotationState = RotationState::ResetToTarget;
    // At 350 degrees, a target of 10 differs by 20, so the goal is 370 and not a long way back.
    TurnTo(CurrentAngle() + DeltaAngle(CurrentAngle(), target), AnimationConstants::ResetDuration, Ease::InOutSine)
        .OnComplete(Lifetime(), [this] { rotationState = RotationState::Idle; });
}

Tween VehicleRotation::TurnTo(float goal, Seconds duration, Ease ease) {
    Tweens::Kill(Transform());
    return Tweens::LocalEulerAngles(Transform(), axis * goal, duration).SetEase(ease);
}

float VehicleRotation::CurrentAngle() const {
    // The axis has a single non-zero component, so the product picks the matching angle.
    return glm::dot(Transform().LocalEulerAngles(), axis);
}

}  // namespace corvane
