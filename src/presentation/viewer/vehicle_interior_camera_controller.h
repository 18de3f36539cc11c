// Looks around from one of the vehicle's interior anchors.
#pragma once

#include "engine/time/seconds.h"
#include "model/nullable_string.h"
#include "presentation/viewer/vehicle_camera_controller.h"

namespace corvane::Visualization {

class VehicleInteriorCameraController final : public VehicleCameraController {
public:
    static constexpr Vector2 DefaultGain{-0.85f, 0.85f};
    static constexpr float ZoomDefaultFov = 50;
    static constexpr float ZoomSensitivity = 1.5f;
    // The strongest zoom is the narrowest view.
    static constexpr float ZoomMaxFov = 20;
    static constexpr float ZoomMinFov = 60;
    static constexpr Seconds UpdateCameraAnchorAnimationDuration{1};
    static constexpr Seconds ScaleAnimationDuration{0.4};

    // The camera has a PanTilt, and turns with the vehicle but is not scaled with it.
    explicit VehicleInteriorCameraController(VirtualCamera& camera);

    const NullableString& CurrentActiveId() const { return currentActiveId; }

    // Glides there from another anchor.
    void EnableCamera(const std::string& anchorId);
    void DisableCamera() override;
    void UpdateZoom(float value) override;

private:
    void Start() override;

    void MoveTo(Quaternion rotation, Seconds duration);
    void SetFieldOfView(float degrees);
    Vector3 ScaledAnchorPosition() const;
    void KillTweens();

    Handle<PanTilt> panTilt;
    Vector3 anchorPosition{0};
    NullableString currentActiveId;
};

}  // namespace corvane::Visualization
