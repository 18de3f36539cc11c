/*
 * Connects the controls of a service page to the action map, the performance test runner and the
 * maintenance jobs. Controls that stand for state make a round trip: the handler sends a request,
 * the state changes, and a Follow callback shows the result. The toggles are set silently there,
 * which keeps the write-back from raising another request. The maintenance buttons have no state
 * to follow and call their job directly.
 */
#include "views/debug/debug_view.h"

#include "core/context/corvane_application_context.h"
#include "diagnostics/logs/application_log_exporter.h"
#include "diagnostics/test_runs/performance_test_runner.h"
#include "model/localization/localization_keys.h"
#include "model/notifications/i_toasts.h"
#include "model/viewer/video_stream_extensions.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "views/debug/maintenance.h"

namespace corvane {

DebugView::DebugView()
    : View("Debug/Tabs/General/Debug"),
      actionMap(ServiceLocator::Get<IActionMap>()),
      headsetMeshingModeDropdown(this, "headsetMeshingModeDropdown", MeshingModeExtensions::ToLocalizationKey),
      streamFrameRateDropdown(this, "streamFrameRateDropdown", VideoStreamQualityStateExtensions::ToLocalizationKey),
      streamModeDropdown(this, "streamModeDropdown", VideoStreamModeExtensions::ToLocalizationKey) {}

void DebugView::Initialize() {
    SetupTablet();
    SetupPerformanceTest();
    SetupHeadsets();
    SetupVideoStream();
    SetupMaintenance();
}

void DebugView::SetupTablet() {
    // Ignores the toggle's own value and asks for the opposite of what the state holds now: with
    // the overlay shown, a change requests false whatever the toggle reads.
    framerateToggle.OnValueChanged.Subscribe(Lifetime(), [this](bool) {
        actionMap.RequestSetUiDisplayFrameRateOverlay(!OrinRedux::State().UiState.DisplayFrameRateOverlay);
    });
    observerMenuToggle.OnValueChanged.Subscribe(Lifetime(),
                                                [this](bool isOn) { actionMap.RequestSetUiDisplayObserverMenu(isOn); });
    enableScreensaverButton.OnClick.Subscribe(Lifetime(), [this] { actionMap.RequestSetScreensaverModeEnabled(true); });

    Follow(Lifetime(), &VeloraState::UiState, [this](const UiState& state) {
        framerateToggle.SetIsOnSilently(state.DisplayFrameRateOverlay);
        // Derived from the view mode, so the toggle also follows a test run that was started or
        // ended elsewhere.
        runPerformanceTestToggle.SetIsOnSilently(state.ViewMode == ViewModus::TestRun);
        observerMenuToggle.SetIsOnSilently(state.DisplayObserverMenu);
    });
}

void DebugView::SetupPerformanceTest() {
    // The runner is optional. Without one the toggle cannot be operated and gets no handler. With
    // one, the subscription is bound to the runner's lifetime, since the handler uses nothing but
    // the runner pointer.
    auto* runner = ServiceLocator::TryGet<PerformanceTestRunner>(/*silentError=*/true);
    runPerformanceTestToggle.SetInteractable(runner != nullptr);
    if (!runner) return;
    runPerformanceTestToggle.OnValueChanged.Subscribe(
        runner->Lifetime(), [runner](bool isOn) { isOn ? runner->StartTests() : runner->EndTests(); });
}

void DebugView::SetupHeadsets() {
    spaceWarpToggle.OnValueChanged.Subscribe(Lifetime(), [this](bool isOn) {
        actionMap.RequestSetHeadsetSpaceWarpEnabled(isOn);
        // The toast confirms the request and not the outcome: it is shown without waiting for the
        // headset state to change.
        ServiceLocator::Get<IToasts>().ShowToastLocalized(
            ToastType::Info, isOn ? "Toasts/SpaceWarpEnabled" : "Toasts/SpaceWarpDisabled");
    });
    meshingEnabledToggle.OnValueChanged.Subscribe(
        Lifetime(), [this](bool isOn) { actionMap.RequestSetHeadsetMeshingEnabled(isOn); });
    headsetMeshingModeDropdown.OnChosen.Subscribe(
        Lifetime(), [this](HeadsetMeshingMode mode) { actionMap.RequestSetHeadsetMeshingMode(mode); });

    Follow(Lifetime(), &VeloraState::HeadsetState, [this](const HeadsetState& state) {
        spaceWarpToggle.SetIsOnSilently(state.SpaceWarpEnabled);
        meshingEnabledToggle.SetIsOnSilently(state.MeshingEnabled);
        headsetMeshingModeDropdown.Select(state.MeshingMode);
    });
}

void DebugView::SetupVideoStream() {
    // Set once during setup, as nothing here follows the id; a later change would not be shown.
    deviceNameText.SetText(CorvaneApplicationContext::VideoStreamId());
    videoStreamToggle.OnValueChanged.Subscribe(Lifetime(),
                                               [this](bool isOn) { actionMap.RequestSetVideoStreamEnabled(isOn); });
    streamFrameRateDropdown.OnChosen.Subscribe(
        Lifetime(), [this](VideoStreamQualityState rate) { actionMap.RequestSetVideoStreamFrameRate(rate); });
    streamModeDropdown.OnChosen.Subscribe(Lifetime(),
                                          [this](VideoStreamMode mode) { actionMap.RequestSetVideoStreamMode(mode); });

    Follow(Lifetime(), &VeloraState::VideoStreamState, [this](const VideoStreamState& state) {
        videoStreamToggle.SetIsOnSilently(state.IsVideoStreamEnabled);
        streamFrameRateDropdown.Select(state.StreamFrameRate);
        streamModeDropdown.Select(state.StreamMode);
    });
}

void DebugView::SetupMaintenance() {
    exportLogsBtn.OnClick.Subscribe(Lifetime(), [] { ServiceLocator::Get<ApplicationLogExporter>().ExportLogs(); });
    // The Maintenance functions take no arguments and use no part of the view, so they can serve
    // as handlers as they are.
    forceClientsAssetResyncBtn.OnClick.Subscribe(Lifetime(), Maintenance::ForceClientsAssetResync);
    resetSettingsBtn.OnClick.Subscribe(Lifetime(), Maintenance::ResetSettings);
    factoryResetBtn.OnClick.Subscribe(Lifetime(), Maintenance::MakeFactoryReset);
    clearCachedContentBtn.OnClick.Subscribe(Lifetime(), Maintenance::ClearCachedContent);
    clearTelemetryBtn.OnClick.Subscribe(Lifetime(), Maintenance::ClearTelemetry);
}

}  // namespace corvane
