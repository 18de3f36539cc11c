/*
 * Builds the service-dependent parts of the operator's control tree at start and takes them down
 * in OnDestroyed. The settings supply the title, and the shell and the status bar attach
 * themselves to the canvas that the component owns.
 */
#include "ui/shell/operator_screen.h"

#include "core/services/service_locator.h"
#include "ui/overlays/trigger_info_text_overlay.h"
#include "ui/overlays/vehicle_general_info_text_overlay.h"
#include "ui/status_bar/status_bar.h"

namespace corvane {

OperatorScreen::OperatorScreen(TabFactory createTab, std::function<bool()> isQuitButtonAvailable)
    : createTab(std::move(createTab)), isQuitButtonAvailable(std::move(isQuitButtonAvailable)) {}

OperatorScreen::~OperatorScreen() = default;

void OperatorScreen::Start() {
    title.Set(ServiceLocator::Get<UISettings>().GetAppData(false).AppName);
    shell = std::make_unique<UIController>(&canvas, "shell", createTab, isQuitButtonAvailable());
    statusBar = std::make_unique<StatusBar>(&canvas, "statusBar");
    infoTextLayer.Add<VehicleGeneralInfoTextOverlay>();
    infoTextLayer.Add<TriggerInfoTextOverlay>();
}

// The controls refer to services, so they end before the root does.
void OperatorScreen::OnDestroyed() {
    // Taken down in the reverse of the order in which Start built them. Resetting an empty pointer
    // is harmless, so this also works if Start never ran.
    statusBar.reset();
    shell.reset();
    for (auto* layer : {&viewerLayer, &infoTextLayer, &overlayLayer, &loadingLayer}) layer->Clear();
}

}  // namespace corvane
