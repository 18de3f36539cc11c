// Loads vehicle after vehicle, many times over, so that memory which is not given back shows.
#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"
#include "model/settings/test_run_settings.h"

namespace corvane {

class MemoryStressTestRunner final : public Component {
public:
    explicit MemoryStressTestRunner(const TestRunSettings& settings) : settings(settings) {}

    // Does nothing during a run.
    void StartTests();
    void EndTests();

private:
    void Start() override;

    Task<> Run();

    TestRunSettings settings;
    // The next run goes on where the last one ended.
    std::size_t currentVehicleIdx = 0;
    Task<> routine;
};

}  // namespace corvane
