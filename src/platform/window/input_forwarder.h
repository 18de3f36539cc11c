// Passes a window's keys, touches and left mouse button on to the engine's input. The window still gets them too.
#pragma once

#include <QObject>

class QWindow;

namespace corvane {

class InputForwarder final : public QObject {
public:
    // It belongs to the window.
    static void Attach(QWindow& window);

private:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace corvane
