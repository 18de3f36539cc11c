/*
 * Follows the view mode in the state and switches between the orbit, interior, headset and
 * cinematic cameras. OnViewModeChanged decides whether a change is needed and whether it goes
 * through black, and Enable carries it out. Drags and pinches go to currentCameraController, but
 * only while takesGestures is set. A delayed arrival step then settles the avatars and opens the
 * gestures.
 */
#include "presentation/viewer/vehicle_viewer_container.h"

#include "engine/scene/scene_object.h"
#include "engine/tasks/timers.h"
#include "model/animation_constants.h"
#include "presentation/viewer/interactive_trigger_interactions.h"
#include "state/orin_redux.h"

namespace corvane {

VehicleViewerContainer::VehicleViewerContainer(Camera& vehicleViewerCamera, ControlLayer& viewerLayer)
    : vehicleViewerCamera(vehicleViewerCamera), viewerLayer(viewerLayer) {}

void VehicleViewerContainer::Start() {
    headsetAvatarController = Object().GetComponent<HeadsetAvatarController>();
    orbit = Object().GetComponent<VehicleOrbitCameraController>();
    interior = Object().GetComponent<Visualization::VehicleInteriorCameraController>();
    cinematic = Object().GetComponent<VehicleCinematicCameraController>();
    // Created before the subscriptions below, since view changes use it for fading and
    // RouteGestures needs its detector.
    vehicleViewerController = viewerLayer->Add<VehicleViewerController>(*vehicleViewerCamera);

    auto& detector = vehicleViewerController->TouchGesturesDetector();
    RouteGestures(detector);
    Object().AddComponent<InteractiveTriggerInteractions>(detector, *Object().GetComponent<GpuRaycaster>());

    Observe(&VeloraState::UiState, &UiState::CameraViewMode).Subscribe(Lifetime(), [this](const CameraViewMode& view) {
        OnViewModeChanged(view);
    });
    // The picture stands still while the skies are run through for their thumbnails.
    Observe(&VeloraState::EnvironmentState, &EnvironmentState::IsUpdatingReflectionThumbnails)
        .Subscribe(Lifetime(), [this](bool isUpdating) { vehicleViewerCamera->Object().SetActive(!isUpdating); });
    Follow(Lifetime(), &VeloraState::NetworkClientInfoListState,
           [this](const auto& clients) { Object().SetActive(!clients.IsAnyStreaming()); });
}

void VehicleViewerContainer::RouteGestures(TouchGesturesDetector& detector) {
    const auto setAxisControl = [this](bool isEnabled) {
        lastDisplacement.reset();
        if (currentCameraController) currentCameraController->ToggleCameraAxisControl(isEnabled);
    };
    detector.OnDragStarted.Subscribe(Lifetime(), [=, this](Vector2 displacement) {
        // Comes first because it clears lastDisplacement.
        setAxisControl(true);
        lastDisplacement = displacement;
    });
    detector.OnDragDetected.Subscribe(Lifetime(), [this](Vector2 displacement) {
        // Displacements count from the start of the drag, while the camera wants steps: (10, 0)
        // followed by (14, 2) drags by (4, 2). With no earlier value, this one only becomes the
        // reference.
        const auto before = std::exchange(lastDisplacement, displacement);
        if (before && SteeredCamera()) SteeredCamera()->Drag(displacement - *before);
    });
    detector.OnDragCompleted.Subscribe(Lifetime(), [=](Vector2) { setAxisControl(false); });
    detector.OnPinchDetected.Subscribe(Lifetime(), [=, this](float value) {
        // Keeps the two fingers of a pinch from turning the camera as well.
        setAxisControl(false);
        if (SteeredCamera()) SteeredCamera()->UpdateZoom(value);
    });
    // The finger that stays down may go on dragging.
    detector.OnPinchCompleted.Subscribe(Lifetime(), [=](float) { setAxisControl(true); });
}

// Runs at every change of the UI sub-state, whether or not the view is another.
void VehicleViewerContainer::OnViewModeChanged(CameraViewMode view) {
    // An interior or headset view without an id falls back to orbit.
    if (view.ViewMode != ViewMode::Cinematic && IsNullOrEmpty(view.ViewModeId)) view.ViewMode = ViewMode::Orbit;
    // Has to precede the fade that may start below, or it would stop that one.
    if (OrinRedux::State().UiState.ScreensaverModeEnabled) vehicleViewerController->KillFadeCanvasAnimation(0);

    if (!IsShowing(view)) {
        // The cinematic loop is always entered and left through black; all other changes are camera moves.
        const bool cuts = view.ViewMode == ViewMode::Cinematic || cinematic->IsCameraEnabled();
        // After a cut, or between two anchors, the new camera can be steered as soon as it is
        // enabled. Otherwise gestures wait for the arrival step below.
        takesGestures = cuts || (view.ViewMode == ViewMode::InteriorPov && interior->IsCameraActive());
        // Stays null until Enable runs, so no gesture reaches the camera being left. IsShowing
        // also reads it to tell an orbit view that is being left from one in use.
        currentCameraController = nullptr;
        if (cuts) {
            // The fade may outlast this container, hence the handle, and the view is copied
            // because the parameter is gone by then.
            vehicleViewerController->FadeCanvasWithAction([self = Handle<VehicleViewerContainer>(this), view] {
                if (self) self->Enable(view);
            });
        } else {
            Enable(view);
        }
    }

    // Every run restarts the wait. A headset view schedules none, as the arrival step would take
    // the priority from its camera.
    pendingArrival.Dispose();
    if (view.ViewMode == ViewMode::HeadsetPov) return;
    pendingArrival = Timers::After(Lifetime(), AnimationConstants::HeadsetPovTransition, [this, mode = view.ViewMode] {
        headsetAvatarController->DisableAllHeadsetPovCameras(mode != ViewMode::InteriorPov);
        takesGestures = true;
    });
}

bool VehicleViewerContainer::IsShowing(const CameraViewMode& view) const {
    switch (view.ViewMode) {
        case ViewMode::Orbit: return orbit->IsCameraActive() && currentCameraController;
        case ViewMode::InteriorPov: return interior->IsCameraActive() && interior->CurrentActiveId() == view.ViewModeId;
        case ViewMode::Cinematic: return cinematic->IsCameraEnabled();
        // A headset view never counts as showing, so each publication enables it again, and an
        // avatar created since can then be chosen.
        default: return false;
    }
}

// The wanted camera is not disabled first, because the interior one has to be still active to
// glide from anchor to anchor.
void VehicleViewerContainer::Enable(const CameraViewMode& view) {
    if (view.ViewMode != ViewMode::Orbit) orbit->DisableCamera();
    if (view.ViewMode != ViewMode::InteriorPov) interior->DisableCamera();
    if (view.ViewMode != ViewMode::Cinematic) cinematic->DisableCamera();

    // An anchor or headset without an id is one that cannot be found.
    const std::string followed = view.ViewModeId.value_or("");
    switch (view.ViewMode) {
        case ViewMode::Orbit: currentCameraController = *orbit; return orbit->EnableCamera();
        case ViewMode::InteriorPov: currentCameraController = *interior; return interior->EnableCamera(followed);
        case ViewMode::HeadsetPov: return headsetAvatarController->EnableHeadsetPovCamera(followed);
        case ViewMode::Cinematic: return cinematic->EnableCamera();
    }
}

}  // namespace corvane
