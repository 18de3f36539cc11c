// Base of the viewer's cameras that the operator steers with fingers.
#pragma once

#include "engine/cameras/camera_rigs.h"
#include "engine/cameras/virtual_camera.h"

namespace corvane {

class VehicleCameraController : public Component {
public:
    static constexpr int ActiveCameraPriority = 1;
    static constexpr int InactiveCameraPriority = 0;
    static constexpr float TabletGainMultiplier = 1.3f;

    void EnableCamera() { priorityCamera->SetPriority(ActiveCameraPriority); }
    virtual void DisableCamera() { priorityCamera->SetPriority(InactiveCameraPriority); }
    bool IsCameraActive() const { return priorityCamera->Priority() == ActiveCameraPriority; }

    void ToggleCameraAxisControl(bool isEnabled) { inputAxisController->SetEnabled(isEnabled); }
    // Has an effect only while the axis control is on.
    void Drag(Vector2 movement) { inputAxisController->Drag(movement); }
    // One step of a pinch; positive comes closer.
    virtual void UpdateZoom(float value) = 0;

protected:
    // The camera's object carries an InputAxisController.
    explicit VehicleCameraController(VirtualCamera& priorityCamera);

    void Start() override;

    Handle<VirtualCamera> priorityCamera;
    Handle<InputAxisController> inputAxisController;
};

}  // namespace corvane
