/*
 * Fits the orbit's distance, lens and look-at height to the settings of the current vehicle, and
 * keeps the orbit's centre on the vehicle's origin. New settings animate towards their values,
 * while a pinch changes the distance directly within the axis limits.
 */
#include "presentation/viewer/vehicle_orbit_camera_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "model/animation_constants.h"
#include "state/orin_redux.h"

namespace corvane {

using namespace AnimationConstants;

VehicleOrbitCameraController::VehicleOrbitCameraController(VirtualCamera& camera)
    : VehicleCameraController(camera), orbitalFollow(camera.Object().GetComponent<OrbitalFollow>()) {}

void VehicleOrbitCameraController::UpdateZoom(float value) {
    auto& axis = orbitalFollow->RadialAxis;
    axis.Value = axis.Clamp(axis.Value - ZoomSensitivity * std::clamp(value, -1.0f, 1.0f));
}

void VehicleOrbitCameraController::Start() {
    VehicleCameraController::Start();
    // Has to be read before the settings are followed, because Apply animates this same lens.
    authoredFieldOfView = priorityCamera->FieldOfView;
    Follow(Lifetime(), &VeloraState::VehicleCameraState, &VehicleCameraState::VehicleCameraSettings,
           [this](const auto& settings) {
               if (settings) Apply(*settings);
           });

    // Starts at the present origin without a glide.
    orbitalFollow->Target->SetLocalPosition(OrinRedux::State().VehicleState.OriginPosition);
    Observe(&VeloraState::VehicleState, &VehicleState::OriginPosition).Subscribe(Lifetime(), [this](Vector3 origin) {
        Tweens::Kill(*orbitalFollow->Target);
        Tweens::LocalPosition(*orbitalFollow->Target, origin, VehiclePositioningDuration);
    });
}

void VehicleOrbitCameraController::Apply(const VehicleCameraSettings& settings) {
    auto& lookAt = *priorityCamera->LookAt;
    Tweens::Kill(lookAt);
    Tweens::LocalPosition(lookAt, {0, settings.VehicleCameraTargetHeight, 0}, VehiclePositioningDuration)
        .SetEase(VehiclePositioningEase);

    // With the base zoom unchanged, the distance that the operator has pinched to is kept.
    if (Approximately(settings.VehicleBaseCameraZoom, baseZoom)) return;
    baseZoom = settings.VehicleBaseCameraZoom;
    zoomTween.Kill();
    auto& axis = orbitalFollow->RadialAxis;
    // The axis counts in multiples of the radius. Base zoom 6 with radius 5 ends at 6 / 5 + 0.6 =
    // 1.8, a distance of 9. The maximum moves along with the value, so the camera finishes at its
    // farthest point.
    zoomTween = Tweens::FromTo(*orbitalFollow, axis.Value, baseZoom / orbitalFollow->Radius + ZoomOffset,
                               VehicleSpawnAnimationDuration, [&axis](float value) { axis.Value = axis.Max = value; })
                    .SetEase(VehiclePositioningEase);
    lensTween.Kill();
    lensTween = Tweens::FromTo(*orbitalFollow, priorityCamera->FieldOfView, FieldOfViewFor(baseZoom),
                               VehicleSpawnAnimationDuration,
                               [camera = priorityCamera](float degrees) {
                                   // The tween is owned by the orbit rather than the camera, hence
                                   // the check.
                                   if (camera) camera->FieldOfView = degrees;
                               })
                    .SetEase(VehiclePositioningEase);
}

float VehicleOrbitCameraController::FieldOfViewFor(float zoom) const {
    // For zoom 6 and radius 5 the share is 6 / 9 = 0.67. An authored lens of 40 degrees then
    // widens to about 60.
    const float share = zoom / (zoom + ZoomOffset * orbitalFollow->Radius);
    // Written as a negation so that 0 / 0, which is not a number, also keeps the authored lens.
    if (!(share > FramedShare)) return authoredFieldOfView;
    const float halfAngle = std::atan(std::tan(glm::radians(authoredFieldOfView / 2)) * share / FramedShare);
    return glm::degrees(2 * halfAngle);
}

}  // namespace corvane
