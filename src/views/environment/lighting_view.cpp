/*
 * Ties two sliders and a dropdown to the environment state. Moving a slider updates its text at
 * once, while the request waits for the pointer-up event; the state change that follows sets the
 * slider again silently. The temperature slider counts steps away from neutral, so its value is
 * converted in both directions.
 */
#include "views/environment/lighting_view.h"

#include <cmath>

#include "model/environment/environment_constants.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr int NeutralTemperature = EnvironmentConstants::DefaultSkyboxColorTemperature;

// Both sliders read from -10 to +10, whatever they stand for.
std::string RemapToSliderRange(float value, SliderRange range) {
    constexpr float ShownLimit = 10;
    // Needs a range whose Max is above its Min. In a range of -2 to 2, the value 1 gives a share
    // of 0.75 and then 5, shown as "+5"; the middle value gives a plain "0".
    const float share = (value - range.Min) / (range.Max - range.Min);
    const int shown = static_cast<int>(std::nearbyint(Lerp(-ShownLimit, ShownLimit, share)));
    return (shown > 0 ? "+" : "") + std::to_string(shown);
}

}  // namespace

void LightingView::Initialize() {
    auto& actions = ServiceLocator::Get<IActionMap>();
    environmentIlluminationDropDown.OnChosen.Subscribe(
        Lifetime(), [&](EnvironmentIlluminationType type) { actions.RequestSetEnvironmentIlluminationType(type); });

    for (auto* slider : {&exposureSlider, &colorTemperatureSlider})
        slider->OnValueChanged.Subscribe(Lifetime(), [this](float) { UpdateValueTexts(); });
    exposureSlider.OnPointerUpValueChangedDelayed.Subscribe(
        Lifetime(), [&](float exposure) { actions.RequestSetSkyboxExposure(exposure); });
    // Only whole steps count: the cast drops the fraction, so 2.7 requests two steps above
    // neutral.
    colorTemperatureSlider.OnPointerUpValueChangedDelayed.Subscribe(Lifetime(), [&](float steps) {
        actions.RequestSetSkyboxColorTemperature(NeutralTemperature +
                                                 static_cast<int>(steps) * SkyboxColorTemperatureStep);
    });
    resetExposureButton.OnClick.Subscribe(
        Lifetime(), [&] { actions.RequestSetSkyboxExposure(EnvironmentConstants::DefaultSkyboxExposure); });
    resetColorTemperatureButton.OnClick.Subscribe(
        Lifetime(), [&] { actions.RequestSetSkyboxColorTemperature(NeutralTemperature); });

    Follow(Lifetime(), &VeloraState::EnvironmentState, [this](const auto& state) { OnEnvironmentStateChanged(state); });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveVehicleId,
           [this](const NullableString& id) { SetViewVisibility(!IsNullOrEmpty(id)); });
}

void LightingView::OnEnvironmentStateChanged(const EnvironmentState& state) {
    environmentIlluminationDropDown.Select(state.EnvironmentIlluminationType);
    exposureSlider.SetValueWithoutNotify(state.SkyboxExposure);
    const float kelvinOffNeutral = static_cast<float>(state.SkyboxColorTemperature) - NeutralTemperature;
    // Truncation goes toward neutral: an offset of 2.5 steps is shown as 2 and one of -2.5 as -2,
    // while the state keeps its exact temperature.
    colorTemperatureSlider.SetValueWithoutNotify(std::trunc(kelvinOffNeutral / SkyboxColorTemperatureStep));
    // The silent setters skip the handler that refreshes the texts, so it is done here.
    UpdateValueTexts();
}

void LightingView::UpdateValueTexts() {
    exposureValueText.SetText(RemapToSliderRange(exposureSlider.Value(), Exposures));
    colorTemperatureValueText.SetText(RemapToSliderRange(colorTemperatureSlider.Value(), TemperatureSteps));
}

}  // namespace corvane
