/*
 * Finds the axis control on the camera's own object, raises its gain for the tablet and leaves it
 * off until a gesture needs it.
 */
#include "presentation/viewer/vehicle_camera_controller.h"

#include "engine/scene/scene_object.h"

namespace corvane {

VehicleCameraController::VehicleCameraController(VirtualCamera& priorityCamera)
    : priorityCamera(priorityCamera),
      inputAxisController(priorityCamera.Object().GetComponent<InputAxisController>()) {}

void VehicleCameraController::Start() {
    inputAxisController->Gain *= TabletGainMultiplier;
    ToggleCameraAxisControl(false);
}

}  // namespace corvane
