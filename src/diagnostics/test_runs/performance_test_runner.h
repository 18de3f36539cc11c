// Loads every vehicle in turn, measures the frame rate and the render counters while it makes a full turn, and writes
// a report to the log.
#pragma once

#include "diagnostics/test_runs/performance_profiler_recorder.h"
#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "engine/time/seconds.h"
#include "model/diagnostics/fps_data.h"
#include "state/i_action_map.h"

namespace corvane {

class FrameRateOverlay;
class IContentManager;
class VehicleRotation;
struct VehicleSettings;

enum class TestCaseStatus { NotRun, Running, Done };
CORVANE_ENUM_NAMES(TestCaseStatus, NotRun, Running, Done)

class PerformanceTestRunner final : public Component {
public:
    static constexpr Seconds PerformanceMeasurementIntervalSeconds{0.2};

    // Does nothing during a run.
    void StartTests();
    // Cancels the run, and reports what there is of the last one.
    void EndTests() { ConcludeTestRun(false); }

private:
    struct TestResult {
        corvane::ProfilingResult ProfilingResult;
        corvane::FpsData FpsData;
    };

    struct TestCase {
        std::shared_ptr<const corvane::VehicleSettings> VehicleSettings;
        TestCaseStatus Status = TestCaseStatus::NotRun;
        std::optional<TestResult> Result;
    };

    struct TestRunnerStateBuffer {
        corvane::VehicleState VehicleState;
        corvane::UiState UiState;
    };

    void Start() override;
    void OnDestroyed() override;

    Task<> RunTestCases();
    Task<TestResult> TestVehicle(std::string vehicleId);
    void TurnVehicle();
    void ConcludeTestRun(bool complete);
    void RestoreShow(const TestRunnerStateBuffer& stored);
    void Report() const;

    IActionMap* actionMap = nullptr;
    IContentManager* contentManager = nullptr;
    Handle<FrameRateOverlay> frameRateOverlay;
    Handle<VehicleRotation> vehicleRotation;

    LifetimeSource run;
    // Present exactly during a run.
    std::optional<TestRunnerStateBuffer> preTestState;
    std::vector<TestCase> currentTestRun;
};

}  // namespace corvane
