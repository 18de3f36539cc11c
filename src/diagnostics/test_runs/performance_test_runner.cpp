#include "diagnostics/test_runs/performance_test_runner.h"

#include "content/domains/i_content_manager.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "core/utilities/observable_utils.h"
#include "engine/tasks/waits.h"
#include "engine/tweens/tweens.h"
#include "presentation/rig/vehicle_rotation.h"
#include "state/orin_redux.h"
#include "ui/overlays/block_interactions_overlay.h"
#include "ui/overlays/frame_rate_overlay.h"

namespace corvane {
namespace {

constexpr Seconds SettlingTime{2};
constexpr Seconds TurnDuration{6};

void Log(std::string_view line) {
    DebugConsole::LogInfo(LogScope::Testing, line);
}

}  // namespace

void PerformanceTestRunner::Start() {
    actionMap = &ServiceLocator::Get<IActionMap>();
    contentManager = &ServiceLocator::Get<IContentManager>();
    frameRateOverlay = ServiceLocator::Get<FrameRateOverlay>();
    vehicleRotation = ServiceLocator::Get<VehicleRotation>();
    if (const auto* block = ServiceLocator::TryGet<BlockInteractionsOverlayEnabler>()) {
        block->OnCancelButtonPressed().Subscribe(Lifetime(), [this] {
            if (preTestState) EndTests();
        });
    }
}

void PerformanceTestRunner::OnDestroyed() {
    if (preTestState) EndTests();
}

void PerformanceTestRunner::StartTests() {
    if (preTestState || !frameRateOverlay || !vehicleRotation) return;
    Log("Starting test run");
    preTestState = {OrinRedux::State().VehicleState, OrinRedux::State().UiState};
    actionMap->RequestSetUiViewMode(ViewModus::TestRun);
    actionMap->RequestSetUiDisplayFrameRateOverlay(true);

    currentTestRun.clear();
    for (const auto& vehicle : contentManager->DomainSettings()->AvailableVehicles())
        currentTestRun.push_back({vehicle});
    const auto running = run.RestartWithin(Lifetime());
    RunTestCases().Forget(running);
}

Task<> PerformanceTestRunner::RunTestCases() {
    for (int number = 0; auto& testCase : currentTestRun) {
        const VehicleSettings& vehicle = *testCase.VehicleSettings;
        Log(Format("({0}/{1}) Running test case '{2}'", ++number, currentTestRun.size(), vehicle.DisplayName));
        testCase.Status = TestCaseStatus::Running;
        testCase.Result = co_await TestVehicle(vehicle.VehicleId);
        testCase.Status = TestCaseStatus::Done;
    }
    ConcludeTestRun(true);
}

Task<PerformanceTestRunner::TestResult> PerformanceTestRunner::TestVehicle(std::string vehicleId) {
    actionMap->RequestSetActiveVehicle("");
    co_await Delay(SettlingTime);

    PerformanceProfilerRecorder performanceProfiler;
    actionMap->RequestSetActiveVehicle(vehicleId);
    co_await Delay(SettlingTime);

    auto fpsData = FpsData::InstantiateCumulative();
    const LifetimeSource sampling;
    ObservableUtils::Interval(sampling.Get(), PerformanceMeasurementIntervalSeconds,
                              [&] { fpsData.Cumulate(frameRateOverlay->GetFpsData()); });
    co_await Delay(SettlingTime);

    TurnVehicle();
    co_await Delay(TurnDuration);
    co_return TestResult{performanceProfiler.Stop(), fpsData};
}

void PerformanceTestRunner::TurnVehicle() {
    auto& turntable = vehicleRotation->Transform();
    Tweens::Kill(turntable);
    turntable.SetLocalEulerAngles(Vector3(0));
    Tweens::LocalEulerAngles(turntable, {0, 360, 0}, TurnDuration).SetEase(Ease::Linear);
}

void PerformanceTestRunner::ConcludeTestRun(bool complete) {
    Log(complete ? "Test run concluded" : "Cancelling test run");
    if (!complete) run.End();
    if (const auto stored = std::exchange(preTestState, std::nullopt)) RestoreShow(*stored);
    Report();
}

void PerformanceTestRunner::RestoreShow(const TestRunnerStateBuffer& stored) {
    actionMap->RequestSetActiveVehicle(stored.VehicleState.ActiveVehicleId);
    actionMap->RequestSetUiViewMode(stored.UiState.ViewMode);
    actionMap->RequestSetUiDisplayFrameRateOverlay(stored.UiState.DisplayFrameRateOverlay);

    // Only this device's turntable was turned: it goes back to where those of the headsets stand.
    if (!vehicleRotation) return;
    Tweens::Kill(vehicleRotation->Transform());
    vehicleRotation->Transform().SetLocalEulerAngles({0, OrinRedux::State().VehicleState.AutoRotationTargetAngle, 0});
}

void PerformanceTestRunner::Report() const {
    if (currentTestRun.empty()) return;
    const auto done = std::ranges::count(currentTestRun, TestCaseStatus::Done, &TestCase::Status);
    Log(Format("Results for {0}/{1} test cases:", done, currentTestRun.size()));
    for (int number = 0; const auto& [vehicle, status, result] : currentTestRun) {
        const auto outcome =
            result ? Format("{0}, {1}", result->ProfilingResult, result->FpsData) : Format("no results ({0})", status);
        Log(Format("({0}/{1}) {2}: {3}", ++number, currentTestRun.size(), vehicle->DisplayName, outcome));
    }
}

}  // namespace corvane
