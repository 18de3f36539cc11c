// The whole of the operator's screen as a tree of control models, and the places in it for those who draw on it.
#pragma once

#include "engine/scene/component.h"
#include "ui/feedback/toast_controller.h"
#include "ui/shell/scale_manager.h"
#include "ui/shell/ui_controller.h"

namespace corvane {

class StatusBar;

// The layers and the toasts exist from the beginning. The tabs and the status bar need the services, and are built
// when the component starts.
class OperatorScreen final : public Component {
public:
    // The predicate is asked once, at start.
    OperatorScreen(TabFactory createTab, std::function<bool()> isQuitButtonAvailable);
    ~OperatorScreen() override;

    Control& Canvas() { return canvas; }
    ToastController& Toasts() { return toastController; }
    ScaleManager& Scale() { return scaleManager; }

    // Lowest first. The first two fill the centre, and grow when the menu slides away; the rest fill the screen.
    ControlLayer& ViewerLayer() { return viewerLayer; }
    ControlLayer& InfoTextLayer() { return infoTextLayer; }
    ControlLayer& OverlayLayer() { return overlayLayer; }
    ControlLayer& DialogLayer() { return dialogLayer; }
    ControlLayer& LoadingLayer() { return loadingLayer; }

private:
    void Start() override;
    void OnDestroyed() override;

    TabFactory createTab;
    std::function<bool()> isQuitButtonAvailable;
    ScaleManager scaleManager;

    Control canvas{nullptr, "operatorScreen"};
    Property<std::string> title{&canvas, "title"};
    GlobalCanvasScaler canvasScaler{&canvas, "canvasScaler"};
    ToastController toastController{&canvas, "toastController"};
    ControlLayer viewerLayer{&canvas, "viewerLayer"};
    ControlLayer infoTextLayer{&canvas, "infoTextLayer"};
    ControlLayer overlayLayer{&canvas, "overlayLayer"};
    ControlLayer dialogLayer{&canvas, "dialogLayer"};
    ControlLayer loadingLayer{&canvas, "loadingLayer"};
    std::unique_ptr<UIController> shell;
    std::unique_ptr<StatusBar> statusBar;
};

}  // namespace corvane
