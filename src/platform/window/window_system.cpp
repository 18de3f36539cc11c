#include "platform/window/window_system.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QTimer>
#include <stdexcept>

#include "engine/engine.h"
#include "platform/render/renderer.h"
#include "platform/window/leak_check.h"
#include "platform/window/render_texture_view.h"

namespace corvane {
namespace {

void ConfigureQt() {
    // Qt would abort the process.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
        throw std::runtime_error("There is no display to open a window on.");
    }
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGLES);
    format.setVersion(3, 0);
    // The frame loop keeps the pace, and must not wait for the display.
    format.setSwapInterval(0);
    QSurfaceFormat::setDefaultFormat(format);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // Qt Quick must paint on the thread that draws the textures it shows.
    qputenv("QSG_RENDER_LOOP", "basic");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

}  // namespace

class WindowSystem::SharedContext final : public GlContext {
public:
    SharedContext() {
        surface.create();
        context.setShareContext(QOpenGLContext::globalShareContext());
        if (!context.create() || context.format().majorVersion() < 3 || !context.makeCurrent(&surface)) {
            throw std::runtime_error("The display does not offer OpenGL ES 3.");
        }
    }

    void MakeCurrent() override {
        if (QOpenGLContext::currentContext() != &context) context.makeCurrent(&surface);
    }

    // Calls `paint` with the window's framebuffer, and shows the result.
    void Paint(QWindow& window, const std::function<void(unsigned)>& paint) {
        if (!window.isExposed() || !context.makeCurrent(&window)) return;
        paint(context.defaultFramebufferObject());
        context.swapBuffers(&window);
        context.makeCurrent(&surface);
    }

private:
    QOffscreenSurface surface;
    QOpenGLContext context;
};

WindowSystem::WindowSystem(std::string applicationName) : name(std::move(applicationName)) {
    ConfigureQt();
    application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    RenderTextureView::RegisterQmlType();
    auto shared = std::make_unique<SharedContext>();
    context = shared.get();
    renderer = std::make_unique<Renderer>(std::move(shared));
    LeakCheck::KeepGraphicsDriverLoaded();
}

WindowSystem::~WindowSystem() {
    // Qt keeps the timing of animations per thread, beyond the end of its application, and stops that timing through
    // calls that it queues: the first queues the next. Queued calls die with the application, and a later one in the
    // same process would find its timing still marked as running, and its animations would never move. Each pass
    // delivers only what was queued before it began.
    constexpr int StopPasses = 3;
    for (int pass = 0; pass < StopPasses; ++pass) QCoreApplication::sendPostedEvents();
}

void WindowSystem::RunUntil(const std::function<bool()>& isOver) {
    using std::chrono::steady_clock;
    auto due = steady_clock::now();
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([&] {
        if (isOver()) return QCoreApplication::exit();
        const auto start = steady_clock::now();
        Engine::Current().RunFrame();
        due = NextFrameDue(due, start);
        // However late the frame is, Qt gets time to take input and paint.
        constexpr std::chrono::milliseconds MinPause{1};
        timer.start(std::max(std::chrono::round<std::chrono::milliseconds>(due - steady_clock::now()), MinPause));
    });
    timer.start(0);
    QGuiApplication::exec();
}

std::chrono::steady_clock::time_point WindowSystem::NextFrameDue(std::chrono::steady_clock::time_point due,
                                                                 std::chrono::steady_clock::time_point start) {
    const auto period = std::chrono::round<std::chrono::steady_clock::duration>(Engine::FramePeriod);
    return start - due < period / 2 ? due + period : start + period;
}

static QQuickWindow* FindQuickWindow() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible()) return quick;
    }
    return nullptr;
}

std::shared_ptr<Texture> WindowSystem::GrabQuickWindow() {
    QQuickWindow* window = FindQuickWindow();
    if (!window) return nullptr;
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGBX8888);
    return std::make_shared<Texture>(image.width(), image.height(),
                                     std::vector(image.bits(), image.bits() + image.sizeInBytes()));
}

glm::ivec2 WindowSystem::QuickWindowSize() {
    const QQuickWindow* window = FindQuickWindow();
    const QSize pixels = window ? window->size() * window->devicePixelRatio() : QSize(0, 0);
    return {pixels.width(), pixels.height()};
}

void WindowSystem::Present(const RenderTexture& texture, QWindow& window) {
    const QSize pixels = window.size() * window.devicePixelRatio();
    context->Paint(window, [&](unsigned framebuffer) {
        renderer->Present(texture, framebuffer, pixels.width(), pixels.height());
    });
}

}  // namespace corvane
