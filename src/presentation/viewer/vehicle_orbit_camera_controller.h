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
    // The orbit stands a fixed way beyond a vehicle's corner, which leaves a truck a larger share of the picture than
    // a car. Up to this share of the distance the authored lens stays; beyond it the lens widens as much as the
    // vehicle grows, so that a truck shows as whole as the largest car.
    static constexpr float FramedShare = 0.42f;

    // The camera has a look-at target, and an OrbitalFollow whose target is kept at the vehicle's origin.
    explicit VehicleOrbitCameraController(VirtualCamera& camera);

    void UpdateZoom(float value) override;

private:
    void Start() override;
    void Apply(const VehicleCameraSettings& settings);
    float FieldOfViewFor(float zoom) const;

    Handle<OrbitalFollow> orbitalFollow;
    Tween zoomTween;
    Tween lensTween;
    float baseZoom = 0;
    // The lens of the scene, for a car.
    float authoredFieldOfView = 0;
};

}  // namespace corvane
