/*
 * Puts the camera at an interior anchor and lets the operator look around and zoom from there.
 * From outside it is placed directly; if it is already active it glides, with pan and tilt off
 * until it arrives. Positions are scaled by the vehicle's current scale, and the drag gain follows
 * the field of view.
 */
#include "presentation/viewer/vehicle_interior_camera_controller.h"

#include "core/logging/debug_console.h"
#include "engine/scene/scene_object.h"
#include "engine/tweens/tweens.h"
#include "state/orin_redux.h"

namespace corvane::Visualization {

VehicleInteriorCameraController::VehicleInteriorCameraController(VirtualCamera& camera)
    : VehicleCameraController(camera), panTilt(camera.Object().GetComponent<PanTilt>()) {}

// An unknown id is logged and remembered as the current one, but position, lens and priority stay
// as they were.
void VehicleInteriorCameraController::EnableCamera(const std::string& anchorId) {
    KillTweens();
    currentActiveId = anchorId;
    const auto& anchors = OrinRedux::State().VehicleCameraState.VehicleInteriorCameraAnchors;
    const auto anchor = std::ranges::find(anchors, anchorId, &VehicleInteriorCameraAnchorInfo::PointId);
    if (anchor == anchors.end()) {
        return DebugConsole::LogError(LogScope::Vehicle,
                                      "Unable to find vehicle interior anchor point with id: " + anchorId);
    }

    anchorPosition = anchor->Pose.Position;
    const auto angles = ToEuler(anchor->Pose.Rotation);
    // Brings the angles into the signed range around zero, so that 350 becomes -10.
    panTilt->TiltAxis.Value = DeltaAngle(0, angles.x);
    panTilt->PanAxis.Value = DeltaAngle(0, angles.y);
    if (IsCameraActive()) return MoveTo(FromEuler({angles.x, angles.y, 0}), UpdateCameraAnchorAnimationDuration);

    priorityCamera->Transform().SetLocalPosition(ScaledAnchorPosition());
    SetFieldOfView(ZoomDefaultFov);
    // A glide that was cut short may have left this off.
    panTilt->SetEnabled(true);
    VehicleCameraController::EnableCamera();
}

void VehicleInteriorCameraController::DisableCamera() {
    VehicleCameraController::DisableCamera();
    currentActiveId.reset();
    KillTweens();
}

void VehicleInteriorCameraController::UpdateZoom(float value) {
    // A step of 1 narrows 50 degrees to 48.5, and a larger value does no more.
    const float step = std::clamp(value, -1.0f, 1.0f) * ZoomSensitivity;
    SetFieldOfView(std::clamp(priorityCamera->FieldOfView - step, ZoomMaxFov, ZoomMinFov));
}

void VehicleInteriorCameraController::Start() {
    VehicleCameraController::Start();
    Observe(&VeloraState::VehicleState, &VehicleState::Scale).Subscribe(Lifetime(), [this](int) {
        // An inactive camera needs no move, since EnableCamera reads the scale anew.
        if (IsCameraActive())
            Tweens::LocalPosition(priorityCamera->Transform(), ScaledAnchorPosition(), ScaleAnimationDuration);
    });
}

void VehicleInteriorCameraController::MoveTo(Quaternion rotation, Seconds duration) {
    // Pan and tilt would compete with the rotation tween. EnableCamera has already set their axes
    // to the target angles, so turning them on at the end causes no jump.
    panTilt->SetEnabled(false);
    auto& transform = priorityCamera->Transform();
    Tweens::FromTo(*this, priorityCamera->FieldOfView, ZoomDefaultFov, duration,
                   [this](float degrees) { SetFieldOfView(degrees); });
    Tweens::LocalPosition(transform, ScaledAnchorPosition(), duration);
    Tweens::LocalRotation(transform, rotation, duration).OnComplete(Lifetime(), [this] { panTilt->SetEnabled(true); });
}

// At 20 degrees the gain is 20 / 50 = 0.4 of the default.
void VehicleInteriorCameraController::SetFieldOfView(float degrees) {
    priorityCamera->FieldOfView = degrees;
    // So that the picture moves with the finger at every zoom.
    inputAxisController->Gain = DefaultGain * (degrees / ZoomDefaultFov);
}

Vector3 VehicleInteriorCameraController::ScaledAnchorPosition() const {
    // The scale is a percentage: at 50, an anchor 1.2 high is placed at 0.6.
    return anchorPosition * (static_cast<float>(OrinRedux::State().VehicleState.Scale) / 100);
}

// The lens tween belongs to this controller and the movement tweens to the transform, so both
// owners have to be cleared.
void VehicleInteriorCameraController::KillTweens() {
    Tweens::Kill(*this);
    Tweens::Kill(priorityCamera->Transform());
}

}  // namespace corvane::Visualization
