// The viewer as the operator sees it: the camera's picture, the row of views to choose from, and the black through
// which it cuts. It only asks for views; VehicleViewerContainer switches the cameras.
#pragma once

#include "engine/cameras/camera_brain.h"
#include "engine/graphics/camera.h"
#include "presentation/viewer/camera_view_toggle.h"
#include "ui/controls/canvas_group_alpha_fader.h"
#include "ui/controls/control_list.h"
#include "ui/controls/raw_image.h"
#include "ui/gestures/touch_gestures_detector.h"

namespace corvane {

class IActionMap;
struct NetworkClientInfoListState;
struct VehicleCameraState;

class VehicleViewerController final : public Control {
public:
    // The camera has a CameraBrain. It is given a texture of the size that suits this device.
    explicit VehicleViewerController(Camera& camera);

    corvane::TouchGesturesDetector& TouchGesturesDetector() { return touchGesturesDetector; }

    // Fades to black, runs the action, and fades back in on whichever camera is active by then.
    void FadeCanvasWithAction(std::function<void()> action);
    void KillFadeCanvasAnimation(float toAlpha);

private:
    // What an interior toggle is made from; the pose of its anchor is the interior camera's business.
    struct InteriorView {
        std::string PointId;
        std::string LocalizedNameKey;
    };

    static std::vector<InteriorView> ToInteriorViews(const std::vector<VehicleInteriorCameraAnchorInfo>& anchors);

    CameraViewToggle& AddToggle(CameraViewMode view, std::size_t index);
    CameraViewToggle* FindToggle(ViewMode mode, const NullableString& id);
    void UpdateToggleSelection();
    void RequestOrbit();

    void OnClientListChanged(const NetworkClientInfoListState& clients);
    void UpdateHeadsetToggles(const NetworkClientInfoListState& clients);
    void OnCameraStateChanged(const VehicleCameraState& state);
    void BuildInteriorToggles(const std::vector<InteriorView>& views);
    void OnActiveVehicleChanged();
    void ShowViewImage(bool shown);

    IActionMap& actionMap;
    Handle<CameraBrain> cameraBrain;
    CameraViewMode currentCameraViewMode;
    Subscription pendingCut;
    // The number of the anchor list last made into toggles.
    std::optional<std::uint64_t> lastAnchorListNumber;

    RawImage viewImage{this, "viewImage"};
    Property<float> aspect{this, "aspect"};
    corvane::TouchGesturesDetector touchGesturesDetector{&viewImage, "touchGesturesDetector"};
    CanvasGroupAlphaFader fadeToColor{this, "fadeToColor"};
    Panel viewModesContainer{this, "viewModesContainer"};
    // The orbit, the interior anchors, the headsets, and last the cinematic loop.
    ItemList<CameraViewToggle> cameraViewsParent{&viewModesContainer, "cameraViewsParent"};
};

}  // namespace corvane
