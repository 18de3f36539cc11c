/*
 * An event filter translates a window's Qt events into calls on Input. Touch points and the left
 * mouse button share one path, ForwardPoint, in which the mouse is just another finger. Losing the
 * focus releases all keys at once.
 */
#include "platform/window/input_forwarder.h"

#include <QKeyEvent>
#include <QPointerEvent>
#include <QWindow>

#include "engine/input/input.h"

namespace corvane {
namespace {

constexpr int MouseFinger = -1;

void ForwardKey(const QKeyEvent& event) {
    // A held key makes Qt send repeated events; Input gets one press and one release.
    if (event.isAutoRepeat()) return;
    KeyPress press{.Ctrl = event.modifiers().testFlag(Qt::ControlModifier),
                   .IsOnKeypad = event.modifiers().testFlag(Qt::KeypadModifier)};
    if (event.key() == Qt::Key_Left || event.key() == Qt::Key_Right) {
        press.Key = event.key() == Qt::Key_Left ? Key::LeftArrow : Key::RightArrow;
    } else if (event.key() < Qt::Key_Escape) {
        // Key codes below Key_Escape are Unicode characters, with letters in upper case: Key_A is
        // 65 and becomes 97, a small a, with or without Shift.
        press.Character = QChar::toLower(char32_t(event.key()));
    } else {
        return;
    }
    event.type() == QEvent::KeyPress ? Input::PressKey(press) : Input::ReleaseKey(press.Character);
}

void ForwardPoint(const QWindow& window, int finger, const QEventPoint& point) {
    // Qt counts y down from the top, while Input gets it counted up from the bottom: in a window
    // 640 high, y 100 becomes 540.
    const Vector2 position(point.position().x(), window.height() - point.position().y());
    switch (point.state()) {
        case QEventPoint::Pressed: return Input::TouchDown(finger, position);
        case QEventPoint::Updated: return Input::TouchMove(finger, position);
        case QEventPoint::Released: return Input::TouchUp(finger);
        default: return;
    }
}

void ForwardMouse(const QWindow& window, const QMouseEvent& event) {
    // A mouse event that was made from a touch has been forwarded as that.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) return;
    // A move names no button of its own, so the held ones are asked. A release must use the button
    // that changed, as it is no longer among the held ones. Moves without the left button are thus
    // dropped.
    const auto buttons = event.type() == QEvent::MouseMove ? event.buttons() : Qt::MouseButtons(event.button());
    if (buttons.testFlag(Qt::LeftButton)) ForwardPoint(window, MouseFinger, event.points().front());
}

}  // namespace

void InputForwarder::Attach(QWindow& window) {
    // The window is the filter's parent and deletes it, so the bare new does not leak.
    window.installEventFilter(new InputForwarder(&window));
}

bool InputForwarder::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: ForwardKey(static_cast<QKeyEvent&>(*event)); break;
        // Their releases will go to another window.
        case QEvent::FocusOut: Input::ReleaseAllKeys(); break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            ForwardMouse(static_cast<QWindow&>(*watched), static_cast<QMouseEvent&>(*event));
            break;
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // One touch event carries several points, each with its own state; those that did not
            // move fall through ForwardPoint's default.
            for (const QEventPoint& point : static_cast<QTouchEvent&>(*event).points()) {
                ForwardPoint(static_cast<QWindow&>(*watched), point.id(), point);
            }
            break;
        default: break;
    }
    return false;
}

}  // namespace corvane
