// A whole application inside the test's process, without windows and with a clock that the test steps.
#pragma once

#include "apps/bare_package.h"
#include "apps/shared/application.h"
#include "support/engine_fixture.h"
#include "support/files.h"

namespace corvane {

class ApplicationTest : public SteppedTest {
protected:
    // Lays out a device with a bare package, which the test may change before it calls Start.
    ApplicationTest();

    // Starts the application, ending an earlier run first, and runs its first frame.
    void Start(const Application::SceneBuilder& buildScene);

    TempFolder deviceFolder;
    std::optional<Application> app;
};

}  // namespace corvane
