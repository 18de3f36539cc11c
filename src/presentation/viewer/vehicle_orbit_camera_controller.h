// Circles the vehicle, at most as far away as shows all of it.
#pragma once

#include "engine/tweens/tween.h"
#include "presentation/viewer/vehicle_camera_controller.h"

namespace corvane {

struct VehicleCameraSettings;

class VehicleOrbitCameraController final : public VehicleCameraController {
public:
    static constexpr float ZoomOffset = 0.6f;
    static constexpr float ZoomSensitivity = 0.015f;

    // The camera has a look-at target, and an OrbitalFollow whose target is kept at the vehicle's origin.
    explicit VehicleOrbitCameraController(VirtualCamera& camera);

    void UpdateZoom(float value) override;

private:
    void Start() override;
    void Apply(const VehicleCameraSettings& settings);

    Handle<OrbitalFollow> orbitalFollow;
    Tween zoomTween;
    float baseZoom = 0;
};

}  // namespace corvane
