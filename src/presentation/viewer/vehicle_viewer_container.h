// Turns the view mode of the show state into a choice of camera, and hands the operator's gestures to that camera.
// The camera and avatar controllers and a GpuRaycaster sit on the same object.
#pragma once

#include "presentation/viewer/headset_avatar_controller.h"
#include "presentation/viewer/vehicle_cinematic_camera_controller.h"
#include "presentation/viewer/vehicle_interior_camera_controller.h"
#include "presentation/viewer/vehicle_orbit_camera_controller.h"
#include "presentation/viewer/vehicle_viewer_controller.h"

namespace corvane {

class VehicleViewerContainer final : public Component {
public:
    // It puts the VehicleViewerController on the layer when it starts.
    VehicleViewerContainer(Camera& vehicleViewerCamera, ControlLayer& viewerLayer);

private:
    void Start() override;

    void RouteGestures(TouchGesturesDetector& detector);
    VehicleCameraController* SteeredCamera() const { return takesGestures ? currentCameraController.Get() : nullptr; }

    void OnViewModeChanged(CameraViewMode view);
    bool IsShowing(const CameraViewMode& view) const;
    void Enable(const CameraViewMode& view);

    Handle<Camera> vehicleViewerCamera;
    Handle<ControlLayer> viewerLayer;
    Handle<VehicleViewerController> vehicleViewerController;
    Handle<HeadsetAvatarController> headsetAvatarController;
    Handle<VehicleOrbitCameraController> orbit;
    Handle<Visualization::VehicleInteriorCameraController> interior;
    Handle<VehicleCinematicCameraController> cinematic;

    Handle<VehicleCameraController> currentCameraController;
    bool takesGestures = true;
    // Absent after a pinch, when the remaining finger's way is measured from long ago.
    std::optional<Vector2> lastDisplacement;
    Subscription pendingArrival;
};

}  // namespace corvane
