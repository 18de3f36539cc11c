// A battery's level and whether it charges. It warns once each time the battery runs low.
#pragma once

#include "ui/controls/label.h"
#include "ui/controls/status_color_constants.h"

namespace corvane {

class BatteryDisplay : public Control {
public:
    static constexpr float BatteryLowThreshold = 0.2f;
    static constexpr float BatteryNotAvailableThreshold = 0;

    using Control::Control;

    // The level runs from 0 to 1. A negative one means unknown, and hides the display until the next valid one.
    void UpdateBatteryDisplay(float batteryLevel, bool isPluggedIn);

    const Color& GetColor() const { return color.Get(); }

private:
    Label levelText{this, "levelText"};
    Property<float> fill{this, "fill"};
    Property<bool> charging{this, "charging"};
    Property<Color> color{this, "color", StatusColorConstants::White};
    bool hasGivenWarning = false;
};

}  // namespace corvane
