#include "apps/shared/application_display.h"

#include "apps/application_fixture.h"
#include "apps/headset/headset_scene.h"
#include "engine/graphics/render_device.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

// Screenshots of a windowless headset share one renderer, which must never be left as the device that the cameras
// draw through: the headset would then draw every frame.
TEST_F(ApplicationTest, AWindowlessApplicationDrawsNothingButItsScreenshotsAndEachShowsTheSame) {
    app.emplace(deviceFolder.Path());
    const ApplicationDisplay display(*app, std::nullopt);
    app->Start(BuildHeadsetScene);
    Frames();
    const auto screenshot = [&](const std::string& name) {
        const auto answer =
            app->Device().Commands().Execute({{"command", "screenshot"}, {"path", deviceFolder / name}});
        EXPECT_EQ(RenderDevice::Current(), nullptr) << "after " << name;
        EXPECT_EQ(answer.value("width", 0), 1024) << answer.dump();
        return ReadFile(deviceFolder / name);
    };

    EXPECT_EQ(RenderDevice::Current(), nullptr);
    const auto first = screenshot("first.png");
    EXPECT_EQ(screenshot("second.png"), first);
    Frames(3);
    EXPECT_EQ(RenderDevice::Current(), nullptr);
}

}  // namespace
}  // namespace corvane
