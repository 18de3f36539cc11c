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
    Follow(Lifetime(), &VeloraState::VehicleCameraState, &VehicleCameraState::VehicleCameraSettings,
           [this](const auto& settings) {
               if (settings) Apply(*settings);
           });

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

    if (Approximately(settings.VehicleBaseCameraZoom, baseZoom)) return;
    baseZoom = settings.VehicleBaseCameraZoom;
    zoomTween.Kill();
    auto& axis = orbitalFollow->RadialAxis;
    zoomTween = Tweens::FromTo(*orbitalFollow, axis.Value, baseZoom / orbitalFollow->Radius + ZoomOffset,
                               VehicleSpawnAnimationDuration, [&axis](float value) { axis.Value = axis.Max = value; })
                    .SetEase(VehiclePositioningEase);
}

}  // namespace corvane
