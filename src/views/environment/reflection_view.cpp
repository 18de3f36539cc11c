/*
 * Fills the list of skies with thumbnails of the current vehicle and paint, and decides when they
 * are out of date. Activation, a new sky list and changes of vehicle, paint or camera mode lead to
 * StartUpdate, which cancels the previous run before starting another. A run waits for the vehicle
 * to settle, then keeps the captured pictures, falls back to the idle ones or captures afresh. The
 * choice rests on capturedLook, which is compared with the live look. Capturing goes through the
 * real active sky, so the operator's own choice is remembered and restored around it.
 */
#include "views/environment/reflection_view.h"

#include "core/services/service_locator.h"
#include "core/utilities/find_first.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"
#include "presentation/environment/reflection_thumbnail_capture_controller.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

// The vehicle is on its way in or out, which the operator should see: a capture would freeze the picture.
bool IsBlockedCapturing(const VehicleState& state) {
    // Without a vehicle there is nothing to wait for, so this is false and the run goes on to the
    // idle pictures.
    return !IsNullOrEmpty(state.ActiveVehicleId) && state.VehicleSpawningState != SpawnableAnimationState::Spawned;
}

// The same goes for a camera that moves by itself.
bool MovesByItself(ViewMode mode) {
    return mode == ViewMode::Cinematic || mode == ViewMode::HeadsetPov;
}

}  // namespace

// The values stand in the order of Look's members. If the exposure goes from 0.8 to 0.9 while the
// view is closed, the look differs from capturedLook, and the next activation captures again.
ReflectionView::Look ReflectionView::Look::Live() {
    const auto& vehicle = OrinRedux::State().VehicleState;
    const auto& environment = OrinRedux::State().EnvironmentState;
    return {vehicle.ActiveVehicleId, vehicle.ActiveExteriorColorId, environment.EnvironmentIlluminationType,
            environment.SkyboxExposure, environment.SkyboxColorTemperature};
}

void ReflectionView::Initialize() {
    captureController = ServiceLocator::Get<ReflectionThumbnailCaptureController>();
    ServiceLocator::Get<IContentManager>().DomainSubject().DistinctUntilChanged().Subscribe(
        Lifetime(), [this](const DomainView& domain) { OnActiveDomainChanged(domain); });
    // Watches the whole vehicle state, as the spawning state matters too, while the subscription
    // below needs the id alone to hide the view when no vehicle is active.
    Observe(&VeloraState::VehicleState).Subscribe(Lifetime(), [this](const auto& state) {
        OnVehicleStateChanged(state);
    });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveVehicleId,
           [this](const NullableString& id) { SetViewVisibility(!IsNullOrEmpty(id)); });
}

// Needs domainSettings, so a domain must have arrived before the first activation. The
// subscriptions made here end with shown in OnDeactivation, and restarting it keeps them from
// piling up when the view is opened again.
void ReflectionView::OnActivation() {
    SetupEnvironmentReflectionItems();
    const auto whileShown = shown.RestartWithin(Lifetime());
    Observe(&VeloraState::VehicleState, &VehicleState::ActiveExteriorColorId).Subscribe(whileShown, [this](auto&) {
        StartUpdate();
    });
    Observe(&VeloraState::UiState, &UiState::CameraViewMode)
        .Select(&CameraViewMode::ViewMode)
        .DistinctUntilChanged()
        .Subscribe(whileShown, [this](ViewMode mode) {
            // Going into a moving camera mode leaves the pictures and any run as they are. Coming
            // back to another mode starts a run, which captures what could not be captured
            // meanwhile.
            if (!MovesByItself(mode)) StartUpdate();
        });
}

void ReflectionView::OnActiveDomainChanged(DomainView domain) {
    domainSettings = std::move(domain);
    if (IsActive()) SetupEnvironmentReflectionItems();
}

void ReflectionView::OnVehicleStateChanged(const VehicleState& state) {
    // The run that takes over waits for the next vehicle, if one is coming.
    if (isCapturing && (IsNullOrEmpty(state.ActiveVehicleId) || IsBlockedCapturing(state))) StartUpdate();
}

void ReflectionView::SetupEnvironmentReflectionItems() {
    // With an unchanged list the items keep their textures, so opening the view again under the
    // same look needs no new capture.
    if (listedSkies != domainSettings->Skyboxes()) {
        // Stops a running capture before its items are replaced, because it holds references into
        // the list across its waits.
        updating.Restart();
        listedSkies = domainSettings->Skyboxes();
        capturedLook.reset();
        environmentReflectionItems.InstantiateChildren(listedSkies.size());
        for (std::size_t i = 0; i < listedSkies.size(); ++i)
            environmentReflectionItems[i].Setup(listedSkies[i], environmentReflectionToggleGroup);
    }
    // An empty capturedLook also counts as different, so placeholders cover the old pictures while
    // the run may still be waiting for the vehicle.
    if (capturedLook != Look::Live()) BlendAllCapturedReflections(ThumbnailState::Updating);
    StartUpdate();
}

// A capture that is running has put the operator's sky back by the time Restart returns.
void ReflectionView::StartUpdate() {
    // Restart comes before the check for skies, so an empty list still stops the run that was
    // under way.
    const auto token = updating.Restart();
    if (!listedSkies.empty()) UpdateEnvironmentReflectionItems(token).Forget(Lifetime());
}

Task<> ReflectionView::UpdateEnvironmentReflectionItems(CancellationToken token) {
    co_await WaitUntil([] { return !IsBlockedCapturing(OrinRedux::State().VehicleState); }, token);

    const auto& ui = OrinRedux::State().UiState;
    // Read after the wait, so that it describes the vehicle that has arrived and not the one that
    // was there when the run began.
    const auto look = Look::Live();
    // In screensaver mode an older set of captured pictures is good enough, even if the look has
    // changed. Without such a set, the branch below shows the idle pictures.
    if (capturedLook == look || (capturedLook && ui.ScreensaverModeEnabled)) {
        BlendAllCapturedReflections(ThumbnailState::Captured);
    } else if (ui.ScreensaverModeEnabled || MovesByItself(ui.CameraViewMode.ViewMode) || !captureController ||
               IsNullOrEmpty(look.VehicleId) || IsNullOrEmpty(look.ExteriorColorId)) {
        BlendAllCapturedReflections(ThumbnailState::Idle);
    } else {
        // Cleared before the first texture is overwritten. If the run is cancelled half-way, the
        // mix of old and new pictures is then not taken for a complete set.
        capturedLook.reset();
        co_await CaptureReflectionTextures(token);
        // Stores the look from before the capture. If the exposure was changed meanwhile, the
        // stored look no longer equals the live one, and the next run captures again.
        capturedLook = look;
        BlendAllCapturedReflections(ThumbnailState::Captured);
    }
}

Task<> ReflectionView::CaptureReflectionTextures(CancellationToken token) {
    auto& actions = ServiceLocator::Get<IActionMap>();
    // Set up before anything is changed, so that it remembers the operator's sky and also runs
    // when a wait is cancelled. The sky is put back first, and input is let in again after that.
    const ScopeExit restore([this, &actions, chosen = OrinRedux::State().EnvironmentState.ActiveSkyboxId] {
        if (!IsAlive()) return;
        actions.RequestSetActiveSkybox(chosen);
        SetCapturing(false);
    });
    SetCapturing(true);
    UpdateThumbnailMaterial();
    BlendAllCapturedReflections(ThumbnailState::Updating);
    co_await NextFrame(token);

    for (const auto& item : environmentReflectionItems.Items()) {
        actions.RequestSetActiveSkybox(item.ItemId());
        // The scene follows once the state is published.
        co_await NextFrame(token);
        // Checked for each sky, because the caller's check was made before the waits.
        if (captureController) co_await captureController->CaptureEnvironmentReflectionTexture(item.Thumbnail(), token);
    }
}

// Uses captureController without a check, so it must be called before the first wait after the
// caller's check. An unknown vehicle or colour leaves the capture material as it was.
void ReflectionView::UpdateThumbnailMaterial() {
    const auto& state = OrinRedux::State().VehicleState;
    const auto* vehicle = domainSettings->GetVehicleSettings(state.ActiveVehicleId);
    if (!vehicle) return;
    const auto colors = vehicle->GetVehicleVariantExteriorMaterials(state.ActiveVehicleModelVariantId, /*sort=*/true);
    if (const auto* color = FindFirst(colors, &VehicleExteriorMaterial::ColorId, state.ActiveExteriorColorId))
        captureController->UpdateThumbnailMaterial(color->MaterialSettingsList.front());
}

void ReflectionView::SetCapturing(bool value) {
    isCapturing = value;
    // A sky chosen now would be lost in the restore.
    SetReceivesInput(!value);
    if (captureController) captureController->Object().SetActive(value);
    ServiceLocator::Get<IActionMap>().RequestSetIsUpdatingReflectionThumbnails(value);
}

void ReflectionView::BlendAllCapturedReflections(ThumbnailState state) {
    for (auto& item : environmentReflectionItems.Items()) item.BlendCapturedReflection(state);
}

}  // namespace corvane
