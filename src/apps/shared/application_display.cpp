#include "apps/shared/application_display.h"

#include "engine/graphics/camera.h"
#include "engine/io/atomic_file.h"
#include "engine/lifetime/scope_exit.h"
#include "platform/render/renderer.h"
#include "platform/window/camera_window.h"

namespace corvane {
namespace {

// Lends the screenshots' own renderer to the cameras for one picture: while it exists it is the current device, and
// once it has gone there is none again, so that nothing is drawn between two screenshots.
class LentRenderer final : public RenderDevice {
public:
    explicit LentRenderer(Renderer& renderer) : renderer(renderer) {}

    RenderCounters Draw(const Frame& frame, RenderTexture& target) override { return renderer.Draw(frame, target); }
    bool Prepare(const GraphicsResource& resource) override { return renderer.Prepare(resource); }
    PixelBytes ReadPixels(const RenderTexture& texture) override { return renderer.ReadPixels(texture); }
    void RequestPixels(const RenderTexture& texture, std::function<void(PixelBytes)> done) override {
        renderer.RequestPixels(texture, std::move(done));
    }

private:
    Renderer& renderer;
};

std::shared_ptr<Texture> PictureOfMainCamera() {
    Camera* camera = Camera::Main();
    if (!camera) throw std::runtime_error("There is nothing to see");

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
    if (screen) return screen;
    if (RenderDevice::Current()) return PictureOfMainCamera();
    // A renderer is the current device from the moment it is made; the lent one takes its place and leaves none.
    if (!screenshots) screenshots = std::make_unique<Renderer>();
    const LentRenderer lent(*screenshots);
    return PictureOfMainCamera();
}

}  // namespace corvane
