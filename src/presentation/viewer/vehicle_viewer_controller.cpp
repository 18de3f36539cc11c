/*
 * Shows the vehicle camera's picture with a row of toggles for the view modes, and fades the
 * picture through black for cuts. A toggle only sends a request through the action map; the
 * selection is drawn from the mode that the state then publishes. The row keeps a fixed order:
 * orbit, interior anchors, headsets, cinematic. Insertions and removals rely on that order, so it
 * must hold after every change.
 */
#include "presentation/viewer/vehicle_viewer_controller.h"

#include "core/services/service_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/timers.h"
#include "model/animation_constants.h"
#include "model/settings/device_settings.h"
#include "platform/device/device.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "ui/controls/control_tweens.h"

namespace corvane {
namespace {

using AnimationConstants::UiFadeDelay;
using AnimationConstants::UiFadeDuration;

void SetUpForDevice(Camera& camera) {
    const auto& setting = ServiceLocator::Get<SupportedDevices>().GetDeviceSetting(Device::Current().Identity().Model);
    camera.TargetTexture =
        std::make_shared<RenderTexture>(setting.VehicleViewResolutionX, setting.VehicleViewResolutionY);
    camera.UseUpscaler = setting.UseUpscaler;
    // Temporal anti-aliasing is used only when the upscaler is off.
    camera.AntiAliasing = setting.UseUpscaler ? AntiAliasing::None : AntiAliasing::Temporal;
}

}  // namespace

VehicleViewerController::VehicleViewerController(Camera& camera)
    : Control(nullptr, "vehicleViewer"),
      actionMap(ServiceLocator::Get<IActionMap>()),
      cameraBrain(camera.Object().GetComponent<CameraBrain>()) {
    SetLayout("VehicleViewer");
    // Has to come before the texture and the aspect are read, since it gives the camera its render
    // target.
    SetUpForDevice(camera);
    viewImage.SetTexture(camera.TargetTexture);
    aspect.Set(camera.Aspect());
    AddToggle({ViewMode::Orbit}, 0).NameText.SetLocalizationKey("Viewer/Orbit");
    AddToggle({ViewMode::Cinematic}, 1).NameText.SetLocalizationKey("Viewer/Cinematic");

    Follow(Lifetime(), &VeloraState::NetworkClientInfoListState,
           [this](const auto& clients) { OnClientListChanged(clients); });
    Observe(&VeloraState::UiState, &UiState::DisplayObserverMenu).Subscribe(Lifetime(), [this](bool shown) {
        viewModesContainer.SetActive(shown);
    });
    Observe(&VeloraState::VehicleCameraState).Subscribe(Lifetime(), [this](const VehicleCameraState& state) {
        OnCameraStateChanged(state);
    });
    Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleId).Subscribe(Lifetime(), [this](const auto&) {
        OnActiveVehicleChanged();
    });
    Observe(&VeloraState::UiState, &UiState::CameraViewMode).Subscribe(Lifetime(), [this](const CameraViewMode& view) {
        currentCameraViewMode = view;
        UpdateToggleSelection();
    });
    actionMap.RequestSetCameraViewMode(currentCameraViewMode.ViewMode, currentCameraViewMode.ViewModeId);
}

// The action runs once the picture is black. The camera brain is reset after it, so that the newly
// chosen camera is cut to rather than blended to, and the reveal starts a frame later. The state's
// faded flag is set before the action and cleared when the reveal has ended.
void VehicleViewerController::FadeCanvasWithAction(std::function<void()> action) {
    fadeToColor.FadeCanvasGroup(1, UiFadeDuration, {}, [this, action = std::move(action)] {
        actionMap.RequestSetVehicleViewIsFadedToBlack(true);
        action();
        if (cameraBrain) cameraBrain->ResetState();
        pendingCut.Dispose();
        pendingCut = Timers::NextFrame(Lifetime(), [this] {
            fadeToColor.FadeCanvasGroup(0, UiFadeDuration, UiFadeDelay,
                                        [this] { actionMap.RequestSetVehicleViewIsFadedToBlack(false); });
        });
    });
}

// Dropping pendingCut as well keeps a reveal that is already scheduled from starting after the
// fade was stopped.
void VehicleViewerController::KillFadeCanvasAnimation(float toAlpha) {
    fadeToColor.KillFadeAnimation(toAlpha);
    pendingCut.Dispose();
}

std::vector<VehicleViewerController::InteriorView> VehicleViewerController::ToInteriorViews(
    const std::vector<VehicleInteriorCameraAnchorInfo>& anchors) {
    std::vector<InteriorView> views;
    views.reserve(anchors.size());
    for (const auto& anchor : anchors) views.push_back({anchor.PointId, anchor.LocalizedNameKey});
    return views;
}

// The sub-state is published again with every new camera setting, which a vehicle change sends before the new
// vehicle has loaded. Such a publication must not bring back the toggles of the previous vehicle, while a list that
// was set again, even one like the last, comes from a vehicle that has just loaded.
void VehicleViewerController::OnCameraStateChanged(const VehicleCameraState& state) {
    if (lastAnchorListNumber == state.AnchorListNumber) return;
    lastAnchorListNumber = state.AnchorListNumber;
    BuildInteriorToggles(ToInteriorViews(state.VehicleInteriorCameraAnchors));
}

CameraViewToggle& VehicleViewerController::AddToggle(CameraViewMode view, std::size_t index) {
    auto& toggle = cameraViewsParent.Insert(index, std::make_unique<CameraViewToggle>(view));
    // Switching a toggle off sends no request. If its view is still the current one, the update
    // below selects it again.
    toggle.OnValueChanged.Subscribe(Lifetime(), [this, view](bool isOn) {
        if (isOn) actionMap.RequestSetCameraViewMode(view.ViewMode, view.ViewModeId);
        // It lights up only when the state says so.
        UpdateToggleSelection();
    });
    return toggle;
}

// Both mode and id have to match. The result is null if there is no such toggle, and it must not
// be used after that toggle is removed.
CameraViewToggle* VehicleViewerController::FindToggle(ViewMode mode, const NullableString& id) {
    for (auto& toggle : cameraViewsParent.Items()) {
        if (toggle.View().ViewMode == mode && toggle.View().ViewModeId == id) return &toggle;
    }
    return nullptr;
}

void VehicleViewerController::UpdateToggleSelection() {
    for (auto& toggle : cameraViewsParent.Items()) toggle.Select(currentCameraViewMode);
}

void VehicleViewerController::RequestOrbit() {
    actionMap.RequestSetCameraViewMode(ViewMode::Orbit, std::nullopt);
}

void VehicleViewerController::OnClientListChanged(const NetworkClientInfoListState& clients) {
    const bool isStreaming = clients.IsAnyStreaming();
    // Headset toggles are left as they are during streaming and brought up to date by the first
    // list without it.
    if (!isStreaming) UpdateHeadsetToggles(clients);
    ShowViewImage(!isStreaming);
    if (!OrinRedux::State().UiState.ScreensaverModeEnabled) viewModesContainer.SetActive(!isStreaming);
}

void VehicleViewerController::UpdateHeadsetToggles(const NetworkClientInfoListState& clients) {
    for (const auto& client : clients.NetworkClientInfos) {
        auto* toggle = FindToggle(ViewMode::HeadsetPov, client.ClientId);
        if (client.IsFlaggedForAutoConnect) {
            // The last place belongs to the cinematic toggle. In a row of three the new one goes
            // in at index 2 and moves cinematic to 3.
            if (!toggle) toggle = &AddToggle({ViewMode::HeadsetPov, client.ClientId}, cameraViewsParent.Size() - 1);
            toggle->NameText.OverrideText(client.DisplayName());
            // A headset that is flagged but not connected keeps its toggle, which cannot be
            // pressed.
            toggle->SetInteractable(client.ConnectionStatus == ConnectionStatus::Connected);
        } else if (toggle) {
            cameraViewsParent.Remove(*toggle);
        }
    }
    UpdateToggleSelection();

    // If the headset being watched has lost its toggle or its connection, the viewer asks for
    // orbit instead of staying with it.
    if (currentCameraViewMode.ViewMode != ViewMode::HeadsetPov) return;
    const auto* viewed = FindToggle(ViewMode::HeadsetPov, currentCameraViewMode.ViewModeId);
    if (!viewed || !viewed->IsInteractable()) RequestOrbit();
}

void VehicleViewerController::BuildInteriorToggles(const std::vector<InteriorView>& views) {
    // Interior toggles sit together from index 1, and the cinematic one behind them ends the loop.
    // In orbit, A, B, headset, cinematic, two are removed and the headset stops it.
    while (cameraViewsParent[1].View().ViewMode == ViewMode::InteriorPov)
        cameraViewsParent.Remove(cameraViewsParent[1]);
    std::size_t index = 1;
    for (const auto& view : views)
        AddToggle({ViewMode::InteriorPov, view.PointId}, index++).NameText.SetLocalizationKey(view.LocalizedNameKey);
    UpdateToggleSelection();
}

// The old vehicle's anchors go at once, and the new list arrives through OnCameraStateChanged. An
// interior view would refer to an anchor of the old vehicle, so orbit is requested.
void VehicleViewerController::OnActiveVehicleChanged() {
    BuildInteriorToggles({});
    if (currentCameraViewMode.ViewMode == ViewMode::InteriorPov) RequestOrbit();
}

void VehicleViewerController::ShowViewImage(bool shown) {
    // Otherwise a fade-out still running could switch the image off after it was asked to show
    // again.
    Tweens::Kill(viewImage);
    // The image has to be active before it fades in, but is deactivated only once a fade-out has
    // finished.
    if (shown) viewImage.SetActive(true);
    FadeTo(viewImage, shown ? 1 : 0, UiFadeDuration).OnComplete(Lifetime(), [this, shown] {
        viewImage.SetActive(shown);
    });
}

}  // namespace corvane
