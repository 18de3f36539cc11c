/*
 * Shows the application in windows when it was given a name, and answers the simulator's
 * "screenshot" command with or without them. Run gives the window system AwaitNextFrame as its end
 * condition, or leaves the loop to the application itself. A screenshot prefers the window's image
 * and falls back on a fresh render of the main camera.
 */
#include "apps/shared/application_display.h"

#include "engine/graphics/camera.h"
#include "engine/io/atomic_file.h"
#include "engine/lifetime/scope_exit.h"
#include "platform/render/renderer.h"
#include "platform/window/camera_window.h"

namespace corvane {
namespace {

std::shared_ptr<Texture> PictureOfMainCamera() {
    Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("There is nothing to see");
    std::optional<Renderer> offscreen;
    // Without a current render device this one serves. It has to live until the pixels are read
    // back, so it is declared outside the if.
    if (!RenderDevice::Current()) offscreen.emplace();

    // The old target is copied before a texture is put in its place, and comes back even if
    // rendering throws.
    const ScopeExit restore([camera, target = camera->TargetTexture] { camera->TargetTexture = target; });
    if (!camera->TargetTexture) {
        camera->TargetTexture = std::make_shared<RenderTexture>(CameraWindow::Width, CameraWindow::Height);
    }
    camera->Render();
    const auto picture = camera->TargetTexture->ReadPixels();

    // As in a window, what is transparent shows black.
    std::vector pixels(picture->Pixels().begin(), picture->Pixels().end());
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += Texture::BytesPerPixel) pixels[alpha] = 255;
    return std::make_shared<Texture>(picture->Width(), picture->Height(), std::move(pixels));
}

}  // namespace

ApplicationDisplay::ApplicationDisplay(Application& application, const std::optional<std::string>& name)
    : application(application) {
    if (name) windows.emplace(*name);
    application.Device().Commands().Add(Lifetime(), "screenshot", [this](JsonFields& request, Json& answer) {
        const auto path = request.Get("path").As<std::string>();
        const auto picture = TakeScreenshot();
        const auto png = picture->EncodePng();
        WriteFileAtomically(path, std::string(png.begin(), png.end()));
        answer["width"] = picture->Width();
        answer["height"] = picture->Height();
    });
}

ApplicationDisplay::~ApplicationDisplay() {
    // The body runs before the members are destroyed, so the scene's windows go while the window
    // system still exists.
    application.Stop();
}

void ApplicationDisplay::Run() {
    if (windows) {
        windows->RunUntil([this] { return !application.AwaitNextFrame(); });
    } else {
        application.Run();
    }
}

std::shared_ptr<Texture> ApplicationDisplay::TakeScreenshot() {
    auto screen = windows ? WindowSystem::GrabQuickWindow() : nullptr;
    return screen ? screen : PictureOfMainCamera();
}

}  // namespace corvane
