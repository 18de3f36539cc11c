/*
 * Checks the window system against a virtual X display, with real Qt windows whose pixels are read
 * back from the screen. The fixture starts the display, points the process at it and then creates
 * the application; a camera and a quad provide a picture whose corners reveal its orientation.
 * Waiting for pixels uses the real clock, while Frames steps the engine. One test replaces the
 * application within the process, and another checks frame timing by calculation alone.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QVariantAnimation>

#include "driver/virtual_display.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/input/input.h"
#include "platform/window/camera_window.h"
#include "platform/window/render_texture_view.h"
#include "platform/window/window_system.h"
#include "support/engine_fixture.h"
#include "support/files.h"

namespace corvane {
namespace {

// A frame that is 5 ms late leaves the beat alone, so the next is due one period after the old due
// time. At 9 ms the beat restarts from the present, and the next is due 9 ms plus one period after
// it.
TEST(FrameBeat, HoldsThroughASmallDelayAndStartsAnewAfterALongOne) {
    using std::chrono::milliseconds;
    const std::chrono::steady_clock::time_point due{};
    const auto period = std::chrono::round<std::chrono::steady_clock::duration>(Engine::FramePeriod);
    const std::pair<milliseconds, milliseconds> cases[] = {{0ms, 0ms}, {5ms, 0ms}, {9ms, 9ms}, {50ms, 50ms}};
    for (const auto& [lateness, beatMovedBy] : cases) {
        EXPECT_EQ(WindowSystem::NextFrameDue(due, due + lateness), due + beatMovedBy + period) << lateness.count();
    }
}

// The main camera sees a blue background, and a white quad in its upper right quarter.
class WindowTest : public EngineTest {
protected:
    WindowTest() {
        // Qt reads this variable when the application is created, so it must be set first. That is
        // why the window system is an optional filled in here and not an ordinary member.
        setenv("DISPLAY", display.Name().c_str(), 1);
        windows.emplace("test");
        camera.IsMain = true;
        camera.BackgroundColor = Color{0, 0, 1};
        // A quad of 100 units centred on 50 reaches from 0 to 100 on both axes, so its lower left
        // corner meets the middle of the view.
        quad.Transform().SetPosition({50, 50, 1});
    }

    // Runs the application's loop until the screen itself shows the colours.
    bool Shows(const QWindow& window, QColor upperRight) {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        bool isShown = false;
        windows->RunUntil([&] {
            const QImage image = window.screen()->grabWindow(window.winId()).toImage();
            // Samples lie 5 pixels inside the edges: 195 and 95 for a window of 200 by 100. A
            // flipped picture would bring the quad's colour into a corner that has to be blue.
            const int right = image.width() - 5, bottom = image.height() - 5;
            // A grab may be null, so this test has to precede any pixel access.
            isShown = !image.isNull() && image.pixelColor(right, 5) == upperRight &&
                      image.pixelColor(5, 5) == Qt::blue && image.pixelColor(right, bottom) == Qt::blue;
            return isShown || std::chrono::steady_clock::now() > deadline;
        });
        return isShown;
    }

    TempFolder folder;
    // Declared after the folder that holds its log and before the window system, so the
    // application is gone before its display closes.
    VirtualDisplay display{folder.Path() / "display.log"};
    std::optional<WindowSystem> windows;
    Camera& camera = Root().CreateChild("Camera").AddComponent<Camera>();
    MeshRenderer& quad = Root().CreateChild("Quad").AddComponent<MeshRenderer>(Primitives::Quad({100, 100}),
                                                                               Material::Create(Shader::Get("Unlit")));
};

TEST_F(WindowTest, AQuickItemShowsItsTextureUprightAndDrivesIt) {
    camera.TargetTexture = std::make_shared<RenderTexture>(1, 1);
    QQuickWindow window;
    auto* view = new RenderTextureView(window.contentItem());
    view->setSize({100, 50});
    // The default origin is the centre, from which doubling would spread the item from -50 to 150
    // across, and not over the window's 0 to 200.
    view->setTransformOrigin(QQuickItem::TopLeft);
    view->setScale(2);
    view->setProperty("drivesTexture", true);
    view->setProperty("texture", QVariant::fromValue(camera.TargetTexture));
    window.resize(200, 100);
    window.show();

    EXPECT_TRUE(Shows(window, Qt::white));
    // The texture takes the size on screen, 100 times the scale of 2, and not the item's own
    // width.
    EXPECT_EQ(camera.TargetTexture->Width(), 200);
    quad.Material()->SetColor("_BaseColor", {1, 0, 0});
    EXPECT_TRUE(Shows(window, Qt::red));
    EXPECT_EQ(windows->GrabQuickWindow()->Pixel(195, 5), (Rgba8{255, 0, 0, 255}));

    view->setVisible(false);
    Frames();
    EXPECT_TRUE(camera.TargetTexture->IsPaused());
}

TEST_F(WindowTest, ACameraWindowFollowsItsSizeAndForwardsInput) {
    const CameraWindow lenses(*windows, "Headset");
    QWindow& window = *QGuiApplication::topLevelWindows().back();
    EXPECT_TRUE(Shows(window, Qt::white));
    window.resize(300, 200);
    // The new colour keeps the next wait from being satisfied by the picture drawn before the
    // resize.
    quad.Material()->SetColor("_BaseColor", {1, 0, 0});
    EXPECT_TRUE(Shows(window, Qt::red));

    std::vector<KeyPress> keys;
    Input::KeyPressed().Subscribe(Lifetime(), [&](const KeyPress& press) { keys.push_back(press); });
    const auto send = [&](QEvent&& event) { QCoreApplication::sendEvent(&window, &event); };
    // The event carries no text, so the expected letter has to come from the key code, in lower
    // case.
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_L, Qt::ControlModifier));
    // A modifier pressed alone must add no entry, hence the single key expected below.
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, {}));
    send(QMouseEvent(QEvent::MouseButtonPress, {10, 10}, {10, 10}, Qt::LeftButton, Qt::LeftButton, {}));
    send(QMouseEvent(QEvent::MouseMove, {15, 30}, {15, 30}, Qt::NoButton, Qt::LeftButton, {}));
    Frames();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].Character, U'l');
    EXPECT_TRUE(keys[0].Ctrl);
    // The pointer moved 5 right and 20 down. Qt counts y downwards and the engine upwards, so y
    // becomes -20.
    EXPECT_EQ(Input::TouchDelta(), Vector2(5, -20));
}

TEST_F(WindowTest, AnimationsStillRunInTheNextApplicationOfTheProcess) {
    // Qt keeps the timing of animations per thread, past the end of the application. An animation that ends just
    // before the application does leaves Qt queued calls that stop that timing, and these must not be lost.
    const auto advances = [&](QVariantAnimation& animation) {
        // Far longer than the 10 s deadline, so the animation cannot end by itself, and stalled
        // timing fails the test rather than hanging it.
        animation.setDuration(60'000);
        animation.start();
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        windows->RunUntil([&] { return animation.currentTime() > 0 || std::chrono::steady_clock::now() > deadline; });
        return animation.currentTime() > 0;
    };
    QVariantAnimation first;
    ASSERT_TRUE(advances(first));
    first.stop();
    // Qt allows one application object at a time, so the first must be gone before the next is
    // created.
    windows.reset();

    windows.emplace("test");
    QVariantAnimation second;
    EXPECT_TRUE(advances(second));
}

}  // namespace
}  // namespace corvane
