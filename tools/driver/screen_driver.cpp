/*
 * Operates a Qt window as a user would and runs the engine's frames itself in the meantime. Step
 * moves Qt and the engine on by one frame, and the waits and gestures are built on it. Clicks,
 * drags, pinches and wheel turns first go through Reach, which scrolls the item into view and
 * waits until it rests, because they are aimed at a fixed point. Items are found by a path of
 * objectNames separated by slashes. Apart from that, QtWarnings gathers what Qt complains about
 * while it exists.
 */
#include "driver/screen_driver.h"

#include <QtTest/qtesttouch.h>

#include <QCoreApplication>
#include <QKeySequence>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocumentFragment>
#include <mutex>
#include <thread>

#include "engine/engine.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"

namespace corvane {
namespace {

// Qt counts wheel turns in eighths of a degree, and a usual notch is 15 degrees.
constexpr int WheelNotch = 120;
constexpr int DragSteps = 12;
constexpr Seconds FadeAllowance{0.6};

// Qt takes a plain function as its message handler, which cannot carry state of its own, so the
// state lives here. Messages may come from any thread, hence the mutex.
std::mutex warningsMutex;
std::vector<std::string> warnings;
QtMessageHandler previousHandler = nullptr;

// Upper items first, since those are the ones a finger would hit.
QQuickItem* FindWithin(const QQuickItem& parent, const QStringList& names) {
    const auto children = parent.childItems();
    for (auto* child : children | std::views::reverse) {
        if (!child->isVisible()) continue;
        // A name is used up only where it matches, so levels between two names may be left out:
        // "dialog/ok" finds "ok" at any depth below "dialog". If a matching item lacks the rest,
        // the search goes on with its siblings.
        const auto rest = child->objectName() == names.first() ? names.mid(1) : names;
        if (rest.isEmpty()) return child;
        if (auto* found = FindWithin(*child, rest)) return found;
    }
    return nullptr;
}

void VisitShown(const QQuickItem& item, const std::function<void(const QQuickItem&)>& visit) {
    if (!item.isVisible()) return;
    visit(item);
    for (const auto* child : item.childItems()) VisitShown(*child, visit);
}

void VisitTexts(const QQuickItem& item, const std::function<void(const QQuickItem&, std::string)>& visit) {
    if (!item.isVisible()) return;
    if (item.inherits("QQuickText")) {
        const auto text = item.property("text").toString();
        const bool isPlain = item.property("textFormat").toInt() == Qt::PlainText;
        visit(item, (isPlain ? text : QTextDocumentFragment::fromHtml(text).toPlainText()).toStdString());
    }
    for (const auto* child : item.childItems()) VisitTexts(*child, visit);
}

QPointF PointOf(const QQuickItem& item, Vector2 point = {0.5f, 0.5f}) {
    // The point is a share of the item's size, so {0, 0} is its top left corner and {1, 1} its
    // bottom right one.
    return item.mapToScene({item.width() * point.x, item.height() * point.y});
}

ulong Timestamp() {
    // In milliseconds. Qt works out the speed of a flick and tells double clicks by the timestamps
    // of the events.
    return static_cast<ulong>(Clock::RealTime().count() * 1000);
}

void SendMouse(QQuickWindow& window, QEvent::Type type, QPointF position) {
    // A move is caused by no button but has the left one held down; a release is caused by the
    // left one and leaves none held.
    QMouseEvent event(type, position, window.mapToGlobal(position),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    event.setTimestamp(Timestamp());
    QCoreApplication::sendEvent(&window, &event);
}

void SendWheel(QQuickWindow& window, QPointF position, QPoint notches) {
    QWheelEvent event(position, window.mapToGlobal(position), {}, notches * WheelNotch, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    event.setTimestamp(Timestamp());
    QCoreApplication::sendEvent(&window, &event);
}

// Turns the wheel over the scroll area that hides the item's centre. False if none does.
bool ScrollTowards(QQuickWindow& window, const QQuickItem& item) {
    const auto centre = PointOf(item);
    for (const auto* area = item.parentItem(); area; area = area->parentItem()) {
        const auto bounds = area->mapRectToScene(area->boundingRect());
        // Goes from the inside outwards and turns only the first area that misses the centre. An
        // outer one gets its turn in a later call, once the inner one shows the item.
        if (!area->inherits("QQuickFlickable") || bounds.contains(centre)) continue;
        // Gives 1 before the range, -1 beyond it and 0 inside. An item at 900 under an area from
        // 100 to 700 gives -1, a turn that moves the content up.
        const auto towards = [](qreal position, qreal min, qreal max) { return (position < min) - (position > max); };
        SendWheel(
            window, bounds.center(),
            {towards(centre.x(), bounds.left(), bounds.right()), towards(centre.y(), bounds.top(), bounds.bottom())});
        return true;
    }
    return false;
}

bool IsInMovingArea(const QQuickItem& item) {
    for (const auto* area = item.parentItem(); area; area = area->parentItem()) {
        // Items without this property yield an invalid value, which reads as false.
        if (area->property("moving").toBool()) return true;
    }
    return false;
}

}  // namespace

void ScreenDriver::Step() {
    // Taken before the work, so that a step lasts one frame period in all. If the work takes
    // longer, the sleep ends at once.
    const auto next = std::chrono::steady_clock::now() + Engine::FramePeriod;
    QCoreApplication::processEvents();
    // Outside a running event loop processEvents leaves objects given to deleteLater alive, so
    // they are deleted here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Engine::Current().RunFrame();
    std::this_thread::sleep_until(next);
}

void ScreenDriver::Run(Seconds duration) {
    const auto end = Clock::FrameTime() + duration;
    while (Clock::FrameTime() < end) Step();
}

bool ScreenDriver::WaitUntil(const std::function<bool()>& condition) {
    // Measured on the real clock, unlike Run, so slow frames cannot stretch the wait. The
    // condition is tested before the first step, and one that already holds costs no frame.
    const auto limit = Clock::RealTime() + Patience;
    while (!condition()) {
        if (Clock::RealTime() > limit) return false;
        Step();
    }
    return true;
}

void ScreenDriver::Require(const std::function<bool()>& condition, const std::string& what) {
    if (!WaitUntil(condition)) throw std::runtime_error("Waited in vain " + what + ". The screen reads:\n" + TextOf());
}

void ScreenDriver::WaitFor(const std::string& path) {
    Require([&] { return IsShown(path); }, "for " + path);
}

void ScreenDriver::WaitUntilGone(const std::string& path) {
    Require([&] { return !IsShown(path); }, "for the end of " + path);
}

void ScreenDriver::WaitForPaint(int times) {
    int painted = 0;
    const auto connection = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++painted; });
    const bool isDone = WaitUntil([&] {
        // Qt paints only when something asks for it, so a still screen would otherwise never count
        // up.
        window.update();
        return painted >= times;
    });
    // The connection refers to the local counter and has to go before this method ends, also when
    // it ends by throwing.
    QObject::disconnect(connection);
    if (!isDone) throw std::runtime_error("The screen was not painted");
}

void ScreenDriver::WaitUntilStill() {
    std::string last;
    const auto still = [&] {
        WaitForPaint();
        std::string now;
        VisitShown(*window.contentItem(), [&](const QQuickItem& item) {
            // Positions are rounded to a tenth of a pixel and opacity to a hundredth, so slower
            // drifts count as rest.
            const auto bounds = item.mapRectToScene(item.boundingRect());
            now += Format("{0:F1} {1:F1} {2:F1} {3:F1} {4:F2};", bounds.x(), bounds.y(), bounds.width(),
                          bounds.height(), item.opacity());
            if (item.inherits("QQuickText")) now += item.property("text").toString().toStdString();
        });
        // Stores the new picture of the screen and compares the one before it. The first has
        // nothing to match, so at least two paints are needed.
        return std::exchange(last, now) == now;
    };
    Require(still, "for the screen to come to rest");
}

void ScreenDriver::WaitForText(const std::string& text, const std::string& path) {
    Require([&] { return TextOf(path).find(text) != std::string::npos; }, "for the text '" + text + "'");
}

QQuickItem* ScreenDriver::Find(const std::string& path) const {
    if (path.empty()) return window.contentItem();
    return FindWithin(*window.contentItem(), QString::fromStdString(path).split('/'));
}

std::string ScreenDriver::TextOf(const std::string& path) const {
    std::string lines;
    if (const auto* item = Find(path)) {
        VisitTexts(*item,
                   [&](const QQuickItem&, const std::string& text) { lines += (lines.empty() ? "" : "\n") + text; });
    }
    return lines;
}

std::vector<std::string> ScreenDriver::TruncatedTexts() const {
    std::vector<std::string> texts;
    VisitTexts(*window.contentItem(), [&](const QQuickItem& item, std::string text) {
        if (item.property("truncated").toBool()) texts.push_back(std::move(text));
    });
    return texts;
}

Vector4 ScreenDriver::BoundsOf(const std::string& path) {
    WaitFor(path);
    const auto* item = Find(path);
    const auto bounds = item->mapRectToScene(item->boundingRect());
    return {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
}

// Returns the item once it is enabled, in view and at rest for several checks in a row. The
// reference is good only until the next Step, which may delete items.
QQuickItem& ScreenDriver::Reach(const std::string& path) {
    // Layouts settle only when Qt next paints, which may be a few steps away.
    constexpr int StepsOfStillness = 3;
    QPointF last;
    int stillSteps = 0;
    Require(
        [&] {
            // Looked up again at each check, since a step may have replaced the item.
            const auto* item = Find(path);
            // Scrolling comes last because it acts: it turns the wheel by one notch, and only if
            // no area around the item is still moving. A turn makes this check fail, so the count
            // of still steps starts over.
            const bool isReady = item && item->isEnabled() && !IsInMovingArea(*item) && !ScrollTowards(window, *item);
            stillSteps = isReady && std::exchange(last, PointOf(*item)) == PointOf(*item) ? stillSteps + 1 : 0;
            return stillSteps >= StepsOfStillness;
        },
        "to use " + path);
    return *Find(path);
}

void ScreenDriver::ClickAt(const std::string& path, Vector2 point, int times) {
    const auto position = PointOf(Reach(path), point);
    // No frame passes between the clicks, so two of them can arrive as a double click.
    for (int i = 0; i < times; ++i) {
        SendMouse(window, QEvent::MouseButtonPress, position);
        SendMouse(window, QEvent::MouseButtonRelease, position);
    }
    Step();
}

void ScreenDriver::Drag(const std::string& path, Vector2 from, Vector2 to) {
    const auto& item = Reach(path);
    // Both ends are fixed before the press, because the item itself may move along with the drag.
    const auto start = PointOf(item, from);
    const auto end = PointOf(item, to);
    SendMouse(window, QEvent::MouseButtonPress, start);
    for (int step = 1; step <= DragSteps; ++step) {
        // A frame before each move lets the window follow the finger gradually. The twelfth move
        // lands exactly on the end.
        Step();
        SendMouse(window, QEvent::MouseMove, start + (end - start) * step / DragSteps);
    }
    // A finger that rests before it is lifted flicks nothing.
    Run(Seconds(0.15));
    SendMouse(window, QEvent::MouseButtonRelease, end);
    Step();
}

void ScreenDriver::Pinch(const std::string& path, float fromGap, float toGap) {
    const auto centre = PointOf(Reach(path)).toPoint();
    // One device for the whole gesture, so that Qt sees the same two fingers from press to
    // release.
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    const auto touch = [&](auto action, float gap) {
        // A gap of 100 puts the fingers 50 pixels to the left and right of the centre.
        const QPoint half(static_cast<int>(gap / 2), 0);
        // Without automatic commit both fingers are gathered first and travel in a single event.
        auto fingers = QTest::touchEvent(&window, touchScreen.get(), /*autoCommit=*/false);
        (fingers.*action)(0, centre - half, &window);
        (fingers.*action)(1, centre + half, &window);
        fingers.commit();
        Step();
    };
    touch(&QTest::QTouchEventSequence::press, fromGap);
    for (int step = 1; step <= DragSteps; ++step)
        touch(&QTest::QTouchEventSequence::move, Lerp(fromGap, toGap, static_cast<float>(step) / DragSteps));
    touch(&QTest::QTouchEventSequence::release, toGap);
}

void ScreenDriver::TurnWheel(const std::string& path, int notches) {
    SendWheel(window, PointOf(Reach(path)), {0, notches});
    Step();
}

void ScreenDriver::Choose(const std::string& path, int option) {
    Click(path);
    // Searched from the root of the window, not below the given path. The click waits for the
    // option to appear.
    Click("option" + std::to_string(option));
}

void ScreenDriver::PressKey(const std::string& key) {
    // Only the first combination of a sequence is used. The events carry no text, so a text field
    // gets no characters from them.
    const auto combination = QKeySequence(QString::fromStdString(key))[0];
    for (const auto type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, combination.key(), combination.keyboardModifiers());
        QCoreApplication::sendEvent(&window, &event);
    }
    Step();
}

void ScreenDriver::Resize(int width, int height) {
    window.resize(width, height);
    // The window system may apply the new size later, so the content is awaited.
    Require([&] { return window.contentItem()->size() == QSizeF(width, height); }, "for the new size");
}

void ScreenDriver::SaveScreenshot(const std::filesystem::path& file) {
    // Gives fades shorter than this time to finish before the picture is taken.
    Run(FadeAllowance);
    // A bare file name has no parent path; its absolute form does.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    if (!window.grabWindow().save(QString::fromStdString(file.string()))) {
        throw std::runtime_error("Cannot save " + file.string());
    }
}

// Only one may exist at a time: a second would keep this very handler as the previous one, and the
// handler would call itself without end.
QtWarnings::QtWarnings() {
    warnings.clear();
    previousHandler =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (type != QtDebugMsg && type != QtInfoMsg) {
                const std::scoped_lock lock(warningsMutex);
                warnings.push_back(message.toStdString());
            }
            // Called after the lock is released, so a message sent from within the previous
            // handler cannot block on it.
            previousHandler(type, context, message);
        });
}

QtWarnings::~QtWarnings() {
    qInstallMessageHandler(previousHandler);
}

std::vector<std::string> QtWarnings::Lines() const {
    const std::scoped_lock lock(warningsMutex);
    return warnings;
}

}  // namespace corvane
