/*
 * Each Flush phase fits the render texture to the window and makes it the main camera's target.
 * When the texture reports that it was drawn, it is presented in the window, and Qt's paint events
 * present the same texture again between frames.
 */
#include "platform/window/camera_window.h"

#include <QWindow>

#include "engine/engine.h"
#include "engine/graphics/camera.h"
#include "platform/window/input_forwarder.h"
#include "platform/window/window_system.h"

namespace corvane {
namespace {

class PictureWindow final : public QWindow {
public:
    PictureWindow(WindowSystem& windows, const RenderTexture& picture) : windows(windows), picture(picture) {
        setSurfaceType(OpenGLSurface);
    }

private:
    void paintEvent(QPaintEvent*) override { windows.Present(picture, *this); }

    WindowSystem& windows;
    // A plain reference: CameraWindow declares its texture before its window, so the window is
    // destroyed first.
    const RenderTexture& picture;
};

}  // namespace

CameraWindow::CameraWindow(WindowSystem& windows, const std::string& title)
    : picture(std::make_shared<RenderTexture>(Width, Height)),
      window(std::make_unique<PictureWindow>(windows, *picture)) {
    InputForwarder::Attach(*window);
    window->setTitle(QString::fromStdString(title));
    window->resize(Width, Height);
    window->show();
    picture->OnDrawn().Subscribe(Lifetime(), [this, &windows] { windows.Present(*picture, *window); });
    Engine::Current().On(FramePhase::Flush).Subscribe(Lifetime(), [this] { PrepareFrame(); });
}

CameraWindow::~CameraWindow() {
    picture->SetPaused(true);
}

void CameraWindow::PrepareFrame() {
    // Qt gives sizes independent of the screen's density: 1024 by 640 at a ratio of 2 needs 2048
    // by 1280 pixels.
    const QSize pixels = window->size() * window->devicePixelRatio();
    picture->SetPaused(!window->isExposed());
    picture->Resize(std::clamp(pixels.width(), 1, Texture::MaxSize), std::clamp(pixels.height(), 1, Texture::MaxSize));
    // Set anew each frame, so a main camera that appears or changes later is picked up.
    if (Camera* camera = Camera::Main()) camera->TargetTexture = picture;
}

}  // namespace corvane
