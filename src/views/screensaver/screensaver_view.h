// When the screensaver starts and what it cycles through. The view also keeps these settings across restarts.
#pragma once

#include "model/viewer/viewer_records.h"
#include "ui/controls/toggle.h"
#include "ui/localization/enum_dropdown.h"
#include "ui/tabs/view.h"

namespace corvane {

class ScreensaverView final : public View {
public:
    ScreensaverView();

    void Initialize() override;

private:
    void NameDelayOptions();
    void OnDelayChanged(float seconds);

    Dropdown delayOptionsDropdown{this, "delayOptionsDropdown"};
    EnumDropdown<ScreensaverColorSwitchMode> colorSwitchOptionsDropdown;
    Toggle vehicleSwitchingToggle{this, "vehicleSwitchingToggle"};
};

}  // namespace corvane
