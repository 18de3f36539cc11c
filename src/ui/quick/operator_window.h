// Shows a tree of control models in a window, through a QML layout. Without a WindowSystem it does nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

class QQmlEngine;
class QQuickWindow;

namespace corvane {

class Control;
class ControlProxy;

// Put it after the OperatorScreen, so that it starts later and ends earlier.
class OperatorWindow final : public Component {
public:
    explicit OperatorWindow(Control& canvas);
    ~OperatorWindow() override;

    // Null until the component has started.
    QQuickWindow* Window() const { return window.get(); }

private:
    void Start() override;
    void OnDestroyed() override;
    void Open();

    Control& canvas;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<ControlProxy> proxy;
    std::unique_ptr<QQuickWindow> window;
};

}  // namespace corvane
