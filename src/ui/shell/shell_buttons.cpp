/*
 * Connects three shell buttons to what they do: one counts quick clicks and raises its own event,
 * one mirrors the full-screen state, and one asks through a dialog before it quits.
 */
#include "ui/shell/shell_buttons.h"

#include "core/services/service_locator.h"
#include "engine/time/clock.h"
#include "platform/device/device.h"
#include "state/orin_redux.h"
#include "ui/feedback/dialog_box_controller.h"

namespace corvane {

ToggleHiddenTabsButton::ToggleHiddenTabsButton(Control* parent, std::string name) : Button(parent, std::move(name)) {
    OnClick.Subscribe(Lifetime(), [this] {
        // The limit holds between neighbouring clicks, not for the whole series: clicks at 10.0,
        // 10.4 and 10.8 seconds count as three. A longer pause starts again at 1.
        clickCount = Clock::FrameTime() - lastClickTime > ClickTimeLimit ? 1 : clickCount + 1;
        lastClickTime = Clock::FrameTime();
        if (clickCount < ClickCountLimit) return;
        // Starting from zero means that three more clicks are needed for the next event.
        clickCount = 0;
        OnClicked.Emit();
    });
}

HideUiToggle::HideUiToggle(Control* parent, std::string name) : Toggle(parent, std::move(name)) {
    Follow(Lifetime(), &VeloraState::UiState, &UiState::FullScreenVehicleViewerEnabled,
           [this](bool isFullScreen) { SetIsOnSilently(isFullScreen); });
}

QuitButton::QuitButton(Control* parent, std::string name) : Button(parent, std::move(name)) {
    OnClick.Subscribe(Lifetime(), [] {
        auto* dialogs = ServiceLocator::TryGet<DialogBoxController>(true);
        // Without a dialog controller the click does nothing, since quitting happens only in the
        // dialog's callback.
        if (!dialogs) return;
        dialogs->ShowDialogBox("Dialog/Header/Quit", "Dialog/Description/Quit", "Dialog/Buttons/Deny",
                               "Dialog/Buttons/Accept", nullptr, [] { Device::Current().Application().Quit(); });
    });
}

}  // namespace corvane
