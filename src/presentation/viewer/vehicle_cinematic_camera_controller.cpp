/*
 * Switches the cinematic loop on and off and fits its orbits to the base zoom in the vehicle
 * camera settings. Being enabled means both having the priority and running, so the two are set
 * and tested together.
 */
#include "presentation/viewer/vehicle_cinematic_camera_controller.h"

#include "engine/cameras/camera_rigs.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "model/animation_constants.h"
#include "state/orin_redux.h"

namespace corvane {

void VehicleCinematicCameraController::EnableCamera() {
    sequencerCamera->SetPriority(EnabledCameraPriority);
    sequencerCamera->SetEnabled(true);
}

void VehicleCinematicCameraController::DisableCamera() {
    sequencerCamera->SetPriority(0);
    sequencerCamera->SetEnabled(false);
}

bool VehicleCinematicCameraController::IsCameraEnabled() const {
    return sequencerCamera->Priority() == EnabledCameraPriority && sequencerCamera->IsEnabled();
}

void VehicleCinematicCameraController::Start() {
    Follow(Lifetime(), &VeloraState::VehicleCameraState, &VehicleCameraState::VehicleCameraSettings,
           [this](const auto& settings) {
               // Settings that repeat the same zoom are skipped, so they do not restart a running
               // animation.
               if (settings && !Approximately(settings->VehicleBaseCameraZoom, baseZoom))
                   ZoomTo(settings->VehicleBaseCameraZoom);
           });
}

void VehicleCinematicCameraController::ZoomTo(float newBaseZoom) {
    baseZoom = newBaseZoom;
    // Inactive cameras are included, or they would keep the old radius when their turn comes. A
    // base zoom of 4 gives a radius of 4.9.
    for (auto* orbit : sequencerCamera->Object().GetComponentsInChildren<OrbitalFollow>(Search::IncludeInactive)) {
        Tweens::Kill(*orbit);
        Tweens::FromTo(*orbit, orbit->Radius, baseZoom + ZoomOffset, AnimationConstants::VehicleSpawnAnimationDuration,
                       [orbit](float radius) { orbit->Radius = radius; });
    }
}

}  // namespace corvane
