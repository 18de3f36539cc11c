// Language and zoom of the tablet, and how the headsets track the room and the hands. It also keeps the hand settings:
// it stores their changes, and starts the show with what was stored.
#pragma once

#include "model/headset/headset_modes.h"
#include "ui/controls/button.h"
#include "ui/controls/toggle.h"
#include "ui/localization/enum_dropdown.h"
#include "ui/tabs/view.h"

namespace corvane {

class IActionMap;

class ControlsView final : public View {
public:
    ControlsView();

    void Initialize() override;

private:
    void SetupLanguageDropdown();
    void SetupButtons();
    void SetupHandToggles();
    void SetupHeadsetTrackingModeDropdown();
    void FollowHandSettings();

    void OnActiveLocaleChanged(const VeloraLocale& locale);
    void OnChangeLanguageInputAction();
    void OnDeleteAnalyticsButtonClicked();
    void OnTrackingModeChosen(HeadsetTrackingMode mode);
    void RequestTriggerVisuals(bool areVisible);
    void SetActiveHandTrackingDependentToggles(bool active);

    IActionMap& actionMap;

    Button increaseUISizeButton{this, "increaseUISizeButton"};
    Button decreaseUISizeButton{this, "decreaseUISizeButton"};
    Button deleteAnalyticsButton{this, "deleteAnalyticsButton"};
    Dropdown languageDropdown{this, "languageDropdown"};
    Toggle handTrackingToggle{this, "handTrackingToggle"};
    Toggle gesturesToggle{this, "gesturesToggle"};
    Toggle interactiveTriggersToggle{this, "interactiveTriggersToggle"};  // For the headsets and the tablet alike.
    EnumDropdown<HeadsetTrackingMode> headsetTrackingModeDropdown;
};

}  // namespace corvane
