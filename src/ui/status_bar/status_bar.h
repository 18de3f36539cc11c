// The strip over the top of the viewer.
#pragma once

#include "ui/status_bar/client_status_display.h"
#include "ui/status_bar/language_display.h"
#include "ui/status_bar/tablet_status.h"

namespace corvane {

// Joins the headsets' entries, the tablet's own indicators and the language choice as child
// controls. It passes nothing between them: each child starts following or polling its source in
// its own constructor.
class StatusBar final : public Control {
public:
    using Control::Control;

private:
    ClientStatusDisplay clientStatusDisplay{this, "clientStatusDisplay"};
    NetworkStatusDisplay networkStatusDisplay{this, "networkStatusDisplay"};
    AudioVolumeDisplay audioVolumeDisplay{this, "audioVolumeDisplay"};
    SystemBatteryStatusDisplay systemBatteryStatusDisplay{this, "systemBatteryStatusDisplay"};
    ClockDisplay clockDisplay{this, "clockDisplay"};
    LanguageDisplay languageDisplay{this, "languageDisplay"};
};

}  // namespace corvane
