#include "views/screensaver/screensaver_view.h"

#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "model/localization/localization_keys.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

namespace Keys = PreferenceKeyConstants;

struct DelayOption {
    const char* Label;
    float Seconds;
};

// The first is named in the active language.
constexpr std::array<DelayOption, 4> DelayOptions{{{"Never", -1}, {"1 min", 60}, {"5 min", 300}, {"10 min", 600}}};
constexpr float DefaultDelay = 300;

}  // namespace

ScreensaverView::ScreensaverView()
    : View("Settings/Tabs/General/Screensaver"),
      colorSwitchOptionsDropdown(this, "colorSwitchOptionsDropdown",
                                 ScreensaverColorSwitchModeExtensions::ToLocalizedState) {}

void ScreensaverView::Initialize() {
    auto& actions = ServiceLocator::Get<IActionMap>();
    actions.RequestSetScreensaverDelay(Tessel::GetFloat(Keys::ScreensaverDelay, DefaultDelay));
    actions.RequestSetScreensaverColorSwitchMode(
        Tessel::GetEnum(Keys::ScreensaverColorSwitchMode, ScreensaverColorSwitchMode::Never));
    actions.RequestSetScreensaverVehicleSwitchingEnabled(
        Tessel::GetBool(Keys::ScreensaverVehicleSwitchingEnabled, false));

    NameDelayOptions();
    ServiceLocator::Get<LocalizationService>().TextsChanged().Subscribe(Lifetime(), [this] { NameDelayOptions(); });
    Follow(Lifetime(), &VeloraState::UiState, &UiState::ScreensaverDelay,
           [this](float seconds) { OnDelayChanged(seconds); });
    Follow(Lifetime(), &VeloraState::UiState, &UiState::ScreensaverColorSwitchMode,
           [this](ScreensaverColorSwitchMode mode) {
               if (!colorSwitchOptionsDropdown.Offers(mode)) return;
               colorSwitchOptionsDropdown.Select(mode);
               Tessel::SetEnum(Keys::ScreensaverColorSwitchMode, mode);
           });
    Follow(Lifetime(), &VeloraState::UiState, &UiState::ScreensaverVehicleSwitchingEnabled, [this](bool isOn) {
        vehicleSwitchingToggle.SetIsOnSilently(isOn);
        Tessel::SetBool(Keys::ScreensaverVehicleSwitchingEnabled, isOn);
    });

    delayOptionsDropdown.OnValueChanged.Subscribe(
        Lifetime(), [&](int index) { actions.RequestSetScreensaverDelay(DelayOptions.at(index).Seconds); });
    colorSwitchOptionsDropdown.OnChosen.Subscribe(
        Lifetime(), [&](auto mode) { actions.RequestSetScreensaverColorSwitchMode(mode); });
    vehicleSwitchingToggle.OnValueChanged.Subscribe(
        Lifetime(), [&](bool isOn) { actions.RequestSetScreensaverVehicleSwitchingEnabled(isOn); });
}

void ScreensaverView::NameDelayOptions() {
    std::vector<std::string> labels;
    labels.reserve(DelayOptions.size());
    for (const auto& option : DelayOptions) labels.emplace_back(option.Label);
    labels.front() =
        ServiceLocator::Get<LocalizationService>().ResolveTextKey("Settings/Tabs/General/Screensaver/DelayMode/Never");
    delayOptionsDropdown.SetOptions(std::move(labels));
}

void ScreensaverView::OnDelayChanged(float seconds) {
    const auto* option =
        std::ranges::find_if(DelayOptions, [&](const auto& each) { return Approximately(each.Seconds, seconds); });
    if (option == DelayOptions.end()) return;
    delayOptionsDropdown.SetValueWithoutNotify(static_cast<int>(option - DelayOptions.begin()));
    Tessel::SetFloat(Keys::ScreensaverDelay, seconds);
}

}  // namespace corvane
