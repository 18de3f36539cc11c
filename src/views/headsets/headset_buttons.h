// The two buttons of a headset's item that ask before they act. Their dialogs keep the id that they were opened for.
#pragma once

#include "ui/controls/button.h"

namespace corvane {

// Flags a headset for connecting, or takes the flag away.
class HeadsetAutoConnectButton final : public Button {
public:
    HeadsetAutoConnectButton(Control* parent, std::string name, const std::string& clientId);

    void SetVisuallyActive(bool isActive) { isFlagged.Set(isActive); }

private:
    Property<bool> isFlagged{this, "isFlagged"};
};

// Asks how high the headset is above the floor, and has it anchor the show where it is.
class CalibrationGroup final : public Button {
public:
    CalibrationGroup(Control* parent, std::string name, const std::string& clientId);
};

}  // namespace corvane
