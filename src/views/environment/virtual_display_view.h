// Lets the operator choose the picture on the curved screen, and the screen's direction, distance and size.
#pragma once

#include <array>

#include "ui/controls/button.h"
#include "ui/controls/control_list.h"
#include "ui/controls/slider.h"
#include "ui/tabs/view.h"
#include "views/environment/environment_items.h"

namespace corvane {

class VirtualDisplayView final : public View {
public:
    VirtualDisplayView() : View("Settings/Tabs/Environment/VirtualDisplay") {}

    void Initialize() override;

private:
    // Eight buttons at 45 degrees make the full 360. A different number of buttons needs a
    // different step.
    static constexpr float DegreesPerButton = 45;

    void SetupRotationalButtons(IActionMap& actions);
    void SetupSliders(IActionMap& actions);
    // Writes the state into the sliders and rotation buttons without raising their change events,
    // which would send the same values back as requests.
    void OnEnvironmentStateChanged(const EnvironmentState& state);
    void SetupAvailableVehicleVirtualDisplays(const NullableString& vehicleId);

    // Declared before the items that are set up with it, so it is destroyed after them.
    InteractiveToggleGroup virtualDisplaysToggleGroup;
    ItemList<VirtualDisplayItem> items{this, "items"};

    // Switching off is not allowed, so a tap on the chosen direction does not leave the screen
    // without one. The buttons are given this group's address, so it has to stay declared ahead of
    // them.
    InteractiveToggleGroup rotationGroup{/*allowSwitchOff=*/false};
    // Clockwise, from straight ahead of the vehicle.
    std::array<Toggle, 8> rotationButtons{
        Toggle{this, "rotateTopCenterButton"},    Toggle{this, "rotateTopRightButton"},
        Toggle{this, "rotateCenterRightButton"},  Toggle{this, "rotateBottomRightButton"},
        Toggle{this, "rotateBottomCenterButton"}, Toggle{this, "rotateBottomLeftButton"},
        Toggle{this, "rotateCenterLeftButton"},   Toggle{this, "rotateTopLeftButton"}};
    Slider distanceSlider{this, "distanceSlider"};
    // Asks for the default distance from EnvironmentConstants through the action map, as its
    // counterpart below does for the size.
    Button resetDistanceButton{this, "resetDistanceButton"};
    Slider sizeSlider{this, "sizeSlider"};
    Button resetSizeButton{this, "resetSizeButton"};
};

}  // namespace corvane
