// Lets the operator choose the dark or the light studio, and the exposure and colour temperature of its sky.
#pragma once

#include "model/environment/environment_records.h"
#include "model/localization/localization_keys.h"
#include "ui/controls/button.h"
#include "ui/controls/label.h"
#include "ui/controls/slider.h"
#include "ui/localization/enum_dropdown.h"
#include "ui/tabs/view.h"

namespace corvane {

// A forward declaration is enough here, since the header takes the state only by reference.
struct EnvironmentState;

class LightingView final : public View {
public:
    // Both limits are also the ends of the exposure slider, through Exposures, so changing one
    // moves what the operator can reach.
    static constexpr float MinSkyboxExposure = 0.5f;
    static constexpr float MaxSkyboxExposure = 1.1f;
    // Kelvin for each step to the right, which makes the light warmer.
    static constexpr int SkyboxColorTemperatureStep = -100;
    // Steps to either side of the middle. At the far right, 15 steps of -100 make -1500 kelvin,
    // and at the far left -15 steps make +1500.
    static constexpr float SkyboxColorTemperatureMaxSteps = 15;

    LightingView() : View("Settings/Tabs/Environment/Lighting") {}

    void Initialize() override;

private:
    static constexpr SliderRange Exposures{MinSkyboxExposure, MaxSkyboxExposure};
    static constexpr SliderRange TemperatureSteps{-SkyboxColorTemperatureMaxSteps, SkyboxColorTemperatureMaxSteps,
                                                  true};

    void OnEnvironmentStateChanged(const EnvironmentState& state);
    void UpdateValueTexts();

    EnumDropdown<EnvironmentIlluminationType> environmentIlluminationDropDown{
        this, "environmentIlluminationDropDown", EnvironmentIlluminationTypeExtensions::ToLocalizedState};
    DelayedSlider exposureSlider{this, "exposureSlider", Exposures};
    Label exposureValueText{this, "exposureValueText"};
    Button resetExposureButton{this, "resetExposureButton"};
    // Its range is in steps, not kelvin: position 3 stands for 3 * -100 = -300 kelvin. Code that
    // moves values between slider and state has to convert with SkyboxColorTemperatureStep, whose
    // sign turns the direction round.
    DelayedSlider colorTemperatureSlider{this, "colorTemperatureSlider", TemperatureSteps};
    Label colorTemperatureValueText{this, "colorTemperatureValueText"};
    Button resetColorTemperatureButton{this, "resetColorTemperatureButton"};
};

}  // namespace corvane
