#include "services/screensaver/screensaver_service.h"

#include "content/domains/i_content_manager.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/tasks/timers.h"
#include "engine/tasks/waits.h"
#include "model/animation_constants.h"
#include "model/triggers/i_trigger_service.h"
#include "presentation/vehicle/vehicle_loader_base.h"
#include "presentation/viewer/vehicle_cinematic_camera_controller.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

using ServiceLocator::Get;

const VeloraState& State() {
    return OrinRedux::State();
}

CachedAppSettings CacheCurrentAppSettings() {
    const auto& state = State();
    return {state.VehicleState.ActiveVehicleId,          state.VehicleState.ActiveExteriorColorId,
            state.TriggerState.AvailableHeroTriggers,    state.UiState.FullScreenVehicleViewerEnabled,
            state.UiState.DisplayObserverMenu,           state.VehicleState.TabletInfoCanvasType,
            state.TriggerState.AreServerTriggersVisible, state.HeadsetState.GesturesEnabled};
}

// The vehicle service answers a switch with the vehicle's first variant and that variant's colour, a frame or two
// later; a colour chosen before then would be replaced.
Task<> VehicleSettled() {
    co_await WaitUntil([] {
        const auto& vehicle = State().VehicleState;
        const auto* settings = Get<IContentManager>().DomainSettings()->GetVehicleSettings(vehicle.ActiveVehicleId);
        return !settings || settings->AvailableModelVariants.empty() ||
               !IsNullOrEmpty(vehicle.ActiveVehicleModelVariantId);
    });
    // The variant, once published, has had its colour.
    co_await NextFrame();
}

bool HasFailedToLoad(const VehicleInfoListState& list, const NullableString& vehicleId) {
    const auto info = std::ranges::find(list.VehicleInfos, vehicleId, &VehicleInfo::VehicleId);
    return info != list.VehicleInfos.end() && info->LoadingState == AssetLoadingState::Failed;
}

}  // namespace

ScreensaverService::ScreensaverService() : actionMap(Get<IActionMap>()) {
    Engine::Current().On(FramePhase::Update).Subscribe(Lifetime(), [this] { OnFrame(); });
    Observe(&VeloraState::VehicleState, &VehicleState::VehicleSpawningState)
        .Subscribe(Lifetime(), [this](SpawnableAnimationState state) { OnVehicleSpawningStateChanged(state); });
    Observe(&VeloraState::UiState, &UiState::ScreensaverModeEnabled).Subscribe(Lifetime(), [this](bool isOn) {
        OnScreensaverModeEnabledChanged(isOn);
    });
}

void ScreensaverService::OnVehicleSpawningStateChanged(SpawnableAnimationState state) {
    if (state == SpawnableAnimationState::Spawned) vehicleSpawned.Emit();
}

void ScreensaverService::OnScreensaverModeEnabledChanged(bool isOn) {
    isRunning = isOn;
    if (isOn) OnStartScreensaver();
}

void ScreensaverService::OnFrame() {
    // Only a screensaver that has started ends: a tap that switches it on, as the debug view's button does, has
    // turned the flag on before this frame's press is seen.
    if (Input::WasPressedThisFrame() && !blockInteractionTimer.IsActive() && isRunning &&
        State().UiState.ScreensaverModeEnabled) {
        const auto stopping = phase.RestartWithin(Lifetime());
        OnStopScreensaver().Forget(stopping);
    }
    if (Input::WasReleasedThisFrame() && !blockInteractionTimer.IsActive()) StartNoActivityTimer();
}

void ScreensaverService::StartNoActivityTimer() {
    noActivityTimer.Dispose();
    const Seconds delay(State().UiState.ScreensaverDelay);
    if (delay <= Seconds(0)) return;
    noActivityTimer = Timers::After(Lifetime(), delay, [this] {
        // A test run is not idleness, and the screensaver would change the vehicles that it measures.
        if (State().UiState.ViewMode == ViewModus::TestRun) return StartNoActivityTimer();
        actionMap.RequestSetScreensaverModeEnabled(true);
    });
}

void ScreensaverService::BlockInteraction() {
    blockInteractionTimer.Dispose();
    blockInteractionTimer = Timers::After(Lifetime(), FadeAnimationDuration, [] {});
}

void ScreensaverService::OnStartScreensaver() {
    noActivityTimer.Dispose();
    BlockInteraction();
    const auto running = phase.RestartWithin(Lifetime());
    // While one is still waiting to be restored, the screen shows the screensaver's settings, not the operator's.
    if (!cachedAppSettings) cachedAppSettings = CacheCurrentAppSettings();
    ApplyScreensaverSettings();
    UpdateVehicleIdList();
    SwitchVehicles(vehicleIds).Forget(running);
}

void ScreensaverService::ApplyScreensaverSettings() {
    actionMap.RequestSetUiDisplayObserverMenu(false);
    actionMap.RequestSetUiDisplayInfoTextOverlay(false);
    actionMap.RequestSetEnableFullscreenVehicleViewer(true);
    actionMap.RequestSetVehicleTabletInfoCanvasType(VehicleInfoCanvasType::None);
    actionMap.RequestSetServerTriggerVisualizationEnabled(false);
    actionMap.RequestHeadsetSetGesturesEnabled(false);
    actionMap.RequestSetCameraViewMode(ViewMode::Cinematic, std::nullopt);
}

void ScreensaverService::UpdateVehicleIdList() {
    vehicleIds.clear();
    if (!State().UiState.ScreensaverVehicleSwitchingEnabled) {
        vehicleIds.push_back(State().VehicleState.ActiveVehicleId);
        return;
    }
    for (const auto& vehicle : Get<IContentManager>().GetSortedAvailableVehicles())
        vehicleIds.emplace_back(vehicle->VehicleId);
}

Task<> ScreensaverService::SwitchVehicles(std::vector<NullableString> vehicleIds) {
    const auto active = std::ranges::find(vehicleIds, State().VehicleState.ActiveVehicleId);
    if (active != vehicleIds.end()) std::ranges::rotate(vehicleIds, active);
    auto colorId = State().VehicleState.ActiveExteriorColorId;
    for (std::size_t shown = 1;; ++shown) {
        co_await SwitchExteriorColors(colorId);
        if (vehicleIds.empty()) continue;
        // The next vehicle may keep the colour that this one ends in.
        colorId = State().VehicleState.ActiveExteriorColorId;
        actionMap.RequestSetActiveVehicle(vehicleIds[shown % vehicleIds.size()]);
        co_await VehicleSettled();
    }
}

Task<> ScreensaverService::SwitchExteriorColors(NullableString keptColorId) {
    const auto loop = Get<VehicleCinematicCameraController>().SequencerLoopDuration();
    const auto vehicleId = State().VehicleState.ActiveVehicleId;
    std::vector<std::string> colorIds;
    if (const auto* vehicle = Get<IContentManager>().DomainSettings()->GetVehicleSettings(vehicleId)) {
        for (const auto& color : vehicle->VehicleExteriorMaterials) colorIds.push_back(color.ColorId);
    }
    if (colorIds.empty()) {
        DebugConsole::LogWarning(LogScope::Vehicle,
                                 "No exterior materials found for vehicle: '" + vehicleId.value_or("") + "'");
        co_return co_await Delay(loop);
    }

    const auto mode = State().UiState.ScreensaverColorSwitchMode;
    if (mode == ScreensaverColorSwitchMode::Never) {
        const auto active = std::ranges::find(colorIds, keptColorId);
        colorIds = {active == colorIds.end() ? colorIds.front() : *active};
    }
    for (const auto& colorId : colorIds) {
        actionMap.RequestSetVehicleExteriorColor(colorId);
        co_await Delay(mode == ScreensaverColorSwitchMode::AllPerLoop ? loop / colorIds.size() : loop);
    }
}

Task<> ScreensaverService::OnStopScreensaver() {
    noActivityTimer.Dispose();
    actionMap.RequestSetCameraViewMode(ViewMode::Orbit, std::nullopt);
    co_await ExitScreensaverView();
}

// Ends the screensaver and gives the operator's settings back: at once while the operator's vehicle is there, or else
// once it has come back.
Task<> ScreensaverService::ExitScreensaverView() {
    BlockInteraction();
    // A vehicle that is not there could be waited for for ever.
    const bool waitsForVehicle =
        cachedAppSettings && cachedAppSettings->VehicleId != State().VehicleState.ActiveVehicleId &&
        Get<IContentManager>().DomainSettings()->GetVehicleSettings(cachedAppSettings->VehicleId);
    if (!waitsForVehicle) {
        if (cachedAppSettings) {
            co_await RestoreCachedAppSettings();
            // What was restored is published while the screensaver is still on, so that it counts as nobody's choice.
            co_await NextFrame();
        }
        actionMap.RequestSetScreensaverModeEnabled(false);
        StartNoActivityTimer();
        co_return;
    }

    const auto vehicleId = cachedAppSettings->VehicleId;
    {
        const LifetimeSource waiting;
        const CompletionSource<> back;
        vehicleSpawned.Subscribe(waiting.Get(), [back] { back.Complete(); });
        Observe(&VeloraState::VehicleInfoListState).Subscribe(waiting.Get(), [=](const VehicleInfoListState& list) {
            if (HasFailedToLoad(list, vehicleId)) back.Complete();
        });
        Timers::After(waiting.Get(), VehicleLoaderBase::LoadVehicleTimeoutSeconds, [back] { back.Complete(); });
        // The operator's vehicle, and the variant and the colour that it comes in, are published while the screensaver
        // is still on, so that they too count as nobody's choice. The rest follows once the vehicle is there.
        actionMap.RequestSetActiveVehicle(vehicleId);
        co_await VehicleSettled();
        actionMap.RequestSetScreensaverModeEnabled(false);
        StartNoActivityTimer();
        co_await back.GetTask();
    }
    co_await RestoreCachedAppSettings();
}

Task<> ScreensaverService::RestoreCachedAppSettings() {
    if (!cachedAppSettings) co_return;
    const auto cached = *cachedAppSettings;
    co_await NextFrame();
    if (State().UiState.FullScreenVehicleViewerEnabled)
        actionMap.RequestSetEnableFullscreenVehicleViewer(cached.FullscreenEnabled);
    actionMap.RequestSetUiDisplayObserverMenu(cached.ObserverMenuVisible);

    co_await Delay(AnimationConstants::UiFadeDuration);
    actionMap.RequestSetActiveVehicle(cached.VehicleId);
    actionMap.RequestSetVehicleExteriorColor(cached.ExteriorColorId);
    actionMap.RequestSetUiDisplayInfoTextOverlay(true);
    for (const auto& trigger : cached.TriggerInfos) Get<ITriggerService>().SetTriggerActive(trigger.Id, trigger.Active);
    actionMap.RequestSetVehicleTabletInfoCanvasType(cached.TabletInfoCanvasType);
    actionMap.RequestSetServerTriggerVisualizationEnabled(cached.TabletInteractiveTriggerEnabled);
    actionMap.RequestHeadsetSetGesturesEnabled(cached.ChangeColorViaGestureEnabled);
    cachedAppSettings.reset();
}

}  // namespace corvane
