#include "ui/quick/operator_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickImageProvider>
#include <QQuickWindow>
#include <QScreen>
#if __has_feature(thread_sanitizer)
#include <sanitizer/tsan_interface.h>
#endif

#include "core/services/service_locator.h"
#include "engine/io/files.h"
#include "engine/lifetime/scope_exit.h"
#include "model/settings/interface_settings.h"
#include "platform/device/device.h"
#include "platform/window/input_forwarder.h"
#include "ui/quick/control_proxy.h"
#include "ui/quick/texts.h"

namespace corvane {
namespace {

constexpr QSize TabletSize(1920, 1080);

QImage LoadImageWithin(const std::filesystem::path& package, const std::string& file) {
    const auto path = package / file;
    return IsInside(package, path) ? QImage(QString::fromStdString(path.string())) : QImage();
}

QImage LoadPackageImage(const std::string& file) {
    return LoadImageWithin(Device::Current().Folders().Package, file);
}

// Qt hands an image provider to its reader thread, and back to be deleted, under locks that the race detector cannot
// see. These two tell it of those hand-overs alone, so that all else the reader thread does with our memory is checked.
void HandOver([[maybe_unused]] const void* object) {
#if __has_feature(thread_sanitizer)
    __tsan_release(const_cast<void*>(object));
#endif
}

void TakeOver([[maybe_unused]] const void* object) {
#if __has_feature(thread_sanitizer)
    __tsan_acquire(const_cast<void*>(object));
#endif
}

// The only way by which a name from the content becomes a picture: it can reach nothing outside the package. Qt reads
// the pictures on a thread of its own, so that the frame loop does not wait for the disk and the decoder, and the
// provider keeps a copy of the folder for it.
class PackageImages final : public QQuickImageProvider {
public:
    explicit PackageImages(std::filesystem::path package) : QQuickImageProvider(Image), package(std::move(package)) {
        HandOver(this);
    }

    ~PackageImages() override { TakeOver(this); }

    QImage requestImage(const QString& id, QSize* size, const QSize&) override {
        TakeOver(this);
        const auto image = LoadImageWithin(package, id.toStdString());
        HandOver(this);
        *size = image.size();
        return image;
    }

private:
    const std::filesystem::path package;
};

void RegisterQmlTypes() {
    [[maybe_unused]] static const int once =
        qmlRegisterSingletonType<Texts>("Corvane", 1, 0, "Texts", [](QQmlEngine*, QJSEngine*) { return new Texts; });
}

}  // namespace

OperatorWindow::OperatorWindow(Control& canvas) : canvas(canvas) {}

OperatorWindow::~OperatorWindow() = default;

void OperatorWindow::Start() {
    if (!qGuiApp) return;
    // Nobody could steer, or end, an application that has no window.
    ScopeExit quitOnFailure([] { Device::Current().Application().Quit(); });
    Open();
    quitOnFailure.Dismiss();
}

void OperatorWindow::Open() {
    RegisterQmlTypes();
    engine = std::make_unique<QQmlEngine>();
    engine->addImageProvider("package", new PackageImages(Device::Current().Folders().Package));
    // Each library's QML files are a module below this folder (cmake/targets.cmake).
    engine->addImportPath("qrc:/qml");
    proxy = std::make_unique<ControlProxy>(canvas, nullptr);

    QQmlComponent layout(engine.get(), QUrl("qrc:/qml/Corvane/Ui/OperatorWindow.qml"));
    window.reset(qobject_cast<QQuickWindow*>(
        layout.createWithInitialProperties({{"control", QVariant::fromValue<QObject*>(proxy.get())}})));
    if (!window) throw std::runtime_error("The operator screen failed to load: " + layout.errorString().toStdString());

    InputForwarder::Attach(*window);
    window->setIcon(QPixmap::fromImage(LoadPackageImage(ServiceLocator::Get<UISettings>().GetAppData(false).AppIcon)));
    window->resize(TabletSize.boundedTo(window->screen()->availableSize()));
    window->show();
}

void OperatorWindow::OnDestroyed() {
    if (!engine) return;
    window.reset();
    // Qt frees part of a window through its event loop, which has ended by now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    engine.reset();
    proxy.reset();
}

}  // namespace corvane
