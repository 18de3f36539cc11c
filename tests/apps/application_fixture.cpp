#include "apps/application_fixture.h"

#include <cmath>
#include <thread>

#include "platform_device/test_device.h"

namespace corvane {

ApplicationTest::ApplicationTest() {
    DescribeDevice(deviceFolder.Path());
    InstallBarePackage(deviceFolder.Path());
}

void ApplicationTest::Start(const Application::SceneBuilder& buildScene) {
    app.emplace(deviceFolder.Path()).Start(buildScene);
    Frames();
}

void ApplicationTest::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        time.Advance(Engine::FramePeriod);
        app->Engine().RunFrame();
    }
}

void ApplicationTest::Advance(Seconds duration) {
    Frames(static_cast<int>(std::ceil((duration - TimeTolerance) / Engine::FramePeriod)));
}

bool ApplicationTest::RunUntil(const std::function<bool()>& condition, Seconds step) {
    const auto deadline = std::chrono::steady_clock::now() + 1min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        time.Advance(step);
        app->Engine().RunFrame();
    }
    return true;
}

}  // namespace corvane
