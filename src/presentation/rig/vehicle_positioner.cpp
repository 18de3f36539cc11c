/*
 * Moves two transforms from separate sources: its own from the headset's anchor, and the rig's
 * from the position and yaw in the shared state. The first position and the first yaw are applied
 * at once, and later ones are animated. Since the rig is moved in local space, an anchor update
 * carries it along without disturbing a running tween.
 */
#include "presentation/rig/vehicle_positioner.h"

#include "core/context/corvane_application_context.h"
#include "core/services/service_locator.h"
#include "engine/tweens/tweens.h"
#include "headset/tracking/headset_tracking_service.h"
#include "state/orin_redux.h"

namespace corvane {

void VehiclePositioner::Start() {
    Observe(&VeloraState::VehicleState, &VehicleState::OriginPosition).Subscribe(Lifetime(), [this](Vector3 position) {
        OnOriginChanged(position);
    });
    Observe(&VeloraState::VehicleState, &VehicleState::OriginRotationY).Subscribe(Lifetime(), [this](float degrees) {
        OnYawChanged(degrees);
    });
    // The tablet leaves before the tracking service is asked for, and nothing here moves its own
    // object.
    if (CorvaneApplicationContext::IsServer()) return;
    ServiceLocator::Get<HeadsetTrackingService>().OnAnchorStatusUpdate().Subscribe(
        Lifetime(), [this](const auto& status) { OnAnchorStatusUpdate(status); });
}

void VehiclePositioner::OnOriginChanged(Vector3 position) {
    // Position and yaw arrive on separate streams, so each has its own first-value flag.
    if (std::exchange(isStartPosition, false)) return vehicleRig->SetLocalPosition(position);
    // Stops only this tween. Killing by transform would also stop a yaw that is still turning.
    positionTween.Kill();
    positionTween = Tweens::LocalPosition(*vehicleRig, position, AnimationTime);
}

void VehiclePositioner::OnYawChanged(float degrees) {
    const auto rotation = AngleAxis(degrees, Directions::Up);
    if (std::exchange(isStartRotation, false)) return vehicleRig->SetLocalRotation(rotation);
    rotationTween.Kill();
    rotationTween = Tweens::LocalRotation(*vehicleRig, rotation, AnimationTime);
}

// With neither an anchor nor the Disabled result, the object keeps its last pose.
void VehiclePositioner::OnAnchorStatusUpdate(const SpatialAnchorStatus& status) {
    if (status.HasAnchor()) {
        // Upright, however the anchor leans.
        Transform().SetPositionAndRotation(status.Position, AngleAxis(ToEuler(status.Rotation).y, Directions::Up));
    } else if (status.Result == AnchorResult::Disabled) {
        Transform().SetPositionAndRotation(status.Position, status.Rotation);
    }
}

}  // namespace corvane
