#include "diagnostics/test_runs/memory_stress_test_runner.h"

#include "content/domains/i_content_manager.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/tasks/waits.h"
#include "state/i_action_map.h"

namespace corvane {

void MemoryStressTestRunner::Start() {
    if (settings.IsAutoStart) StartTests();
}

void MemoryStressTestRunner::StartTests() {
    if (routine.IsDone()) routine = Run();
}

void MemoryStressTestRunner::EndTests() {
    DebugConsole::LogInfo(LogScope::Testing, "Cancelling test run");
    routine = {};
}

Task<> MemoryStressTestRunner::Run() {
    auto& actionMap = ServiceLocator::Get<IActionMap>();
    const Seconds timePerVehicle(settings.SecondsPerVehicle);

    co_await Delay(Seconds(settings.SecondsTestDelay));
    DebugConsole::LogInfo(LogScope::Testing, "Starting test run");
    actionMap.RequestSetActiveVehicle("");
    co_await Delay(timePerVehicle);

    for (int loaded = 0; loaded < settings.NumberToLoad; ++loaded) {
        // The content may change at any time.
        const auto vehicles = ServiceLocator::Get<IContentManager>().DomainSettings()->AvailableVehicles();
        if (vehicles.empty()) {
            DebugConsole::LogWarning(LogScope::Testing, "There is no vehicle to load");
            break;
        }
        if (currentVehicleIdx >= vehicles.size()) currentVehicleIdx = 0;
        actionMap.RequestSetActiveVehicle(vehicles[currentVehicleIdx]->VehicleId);
        co_await Delay(timePerVehicle);
        ++currentVehicleIdx;
    }
    DebugConsole::LogInfo(LogScope::Testing, "Test run concluded");
}

}  // namespace corvane
