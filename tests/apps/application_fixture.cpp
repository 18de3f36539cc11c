/*
 * Lays out the device on construction; Start replaces any earlier application, builds the scene
 * and steps the first frame.
 */
#include "apps/application_fixture.h"

#include "platform/device/test_device.h"

namespace corvane {

ApplicationTest::ApplicationTest() {
    DescribeDevice(deviceFolder.Path());
    InstallBarePackage(deviceFolder.Path());
}

void ApplicationTest::Start(const Application::SceneBuilder& buildScene) {
    app.emplace(deviceFolder.Path()).Start(buildScene);
    Frames();
}

}  // namespace corvane
