/*
 * Binds the controls of a settings page to the shared state in both directions: a handler turns
 * the operator's change into a request on the action map, and a Follow callback writes the
 * resulting state back into the control. Toggles and the language dropdown are written back
 * silently, so that this raises no new request. The callbacks of the hand settings also store the
 * state as preferences, which SetupHandToggles reads at the next start. Initialize therefore has
 * to request the stored values before it starts to follow them.
 */
#include "views/controls/controls_view.h"

#include "core/input/input_actions.h"
#include "core/logging/debug_console.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "model/localization/localization_keys.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
#include "ui/feedback/dialog_box_controller.h"
#include "ui/shell/scale_manager.h"

namespace corvane {
namespace {

namespace Keys = PreferenceKeyConstants;

// The screensaver switches things off only for as long as it runs, and the tablet may be shut down meanwhile.
void StoreUnlessScreensaverRuns(const PreferenceKey& key, bool value) {
    // The flag is read when the change arrives. A skipped write leaves the last stored value in
    // place for the next start.
    if (!OrinRedux::State().UiState.ScreensaverModeEnabled) Tessel::SetBool(key, value);
}

}  // namespace

ControlsView::ControlsView()
    : View("Settings/Tabs/General/Controls"),
      actionMap(ServiceLocator::Get<IActionMap>()),
      headsetTrackingModeDropdown(this, "headsetTrackingModeDropdown",
                                  HeadsetTrackingModeExtensions::ToLocalizationKey) {}

void ControlsView::Initialize() {
    SetupLanguageDropdown();
    SetupButtons();
    SetupHandToggles();
    SetupHeadsetTrackingModeDropdown();
    FollowHandSettings();
}

void ControlsView::SetupLanguageDropdown() {
    std::vector<std::string> titles;
    // The options keep the order of AvailableLocales, because the handler below looks the locale
    // up in that list by the chosen index. An index beyond the list makes at() throw.
    for (const auto& locale : OrinRedux::State().LocalizationState.AvailableLocales) titles.push_back(locale.Title);
    languageDropdown.SetOptions(std::move(titles));
    languageDropdown.OnValueChanged.Subscribe(Lifetime(), [this](int index) {
        actionMap.RequestSetLocale(OrinRedux::State().LocalizationState.AvailableLocales.at(index));
    });
    Follow(Lifetime(), &VeloraState::LocalizationState, &LocalizationState::ActiveLocale,
           [this](const VeloraLocale& locale) { OnActiveLocaleChanged(locale); });
    ServiceLocator::Get<InputActions>().Keyboard().ChangeLanguage.Subscribe(Lifetime(),
                                                                            [this] { OnChangeLanguageInputAction(); });
}

void ControlsView::SetupButtons() {
    // Without a ScaleManager the two zoom buttons stay unconnected. The handlers keep the raw
    // pointer, so the manager has to outlive these subscriptions.
    if (auto* scaleManager = ServiceLocator::TryGet<ScaleManager>()) {
        increaseUISizeButton.OnClick.Subscribe(Lifetime(), [scaleManager] { scaleManager->IncreaseUi(); });
        decreaseUISizeButton.OnClick.Subscribe(Lifetime(), [scaleManager] { scaleManager->DecreaseUi(); });
    }
    deleteAnalyticsButton.OnClick.Subscribe(Lifetime(), [this] { OnDeleteAnalyticsButtonClicked(); });
}

void ControlsView::SetupHandToggles() {
    actionMap.RequestHeadsetSetGesturesEnabled(Tessel::GetBool(Keys::HeadsetGesturesEnabled, false));
    actionMap.RequestSetClientTriggerVisualizationEnabled(
        Tessel::GetBool(Keys::HeadsetTriggerVisualizationEnabled, false));
    actionMap.RequestSetServerTriggerVisualizationEnabled(
        Tessel::GetBool(Keys::TabletTriggerVisualizationEnabled, false));
    actionMap.RequestHeadsetSetHandTrackingEnabled(Tessel::GetBool(Keys::HeadsetHandTrackingEnabled, false));

    gesturesToggle.OnValueChanged.Subscribe(Lifetime(),
                                            [this](bool isOn) { actionMap.RequestHeadsetSetGesturesEnabled(isOn); });
    interactiveTriggersToggle.OnValueChanged.Subscribe(Lifetime(), [this](bool isOn) { RequestTriggerVisuals(isOn); });
    handTrackingToggle.OnValueChanged.Subscribe(Lifetime(), [this](bool isOn) {
        actionMap.RequestHeadsetSetHandTrackingEnabled(isOn);
        SetActiveHandTrackingDependentToggles(isOn);
    });
}

void ControlsView::SetupHeadsetTrackingModeDropdown() {
    headsetTrackingModeDropdown.OnChosen.Subscribe(Lifetime(),
                                                   [this](HeadsetTrackingMode mode) { OnTrackingModeChosen(mode); });
    Follow(Lifetime(), &VeloraState::HeadsetState, &HeadsetState::TrackingMode,
           [this](HeadsetTrackingMode mode) { headsetTrackingModeDropdown.Select(mode); });
}

void ControlsView::FollowHandSettings() {
    // This comes first, so that the others never show or store what it is about to switch off.
    Follow(Lifetime(), &VeloraState::HeadsetState, &HeadsetState::HandTrackingEnabled, [this](bool isOn) {
        handTrackingToggle.SetIsOnSilently(isOn);
        SetActiveHandTrackingDependentToggles(isOn);
        Tessel::SetBool(Keys::HeadsetHandTrackingEnabled, isOn);
    });

    // Both references are kept past this call. The toggles are members of the view, and the keys
    // must live as long as the subscriptions.
    const auto showAndStore = [](Toggle& toggle, const PreferenceKey& key) {
        return [&toggle, &key](bool isOn) {
            toggle.SetIsOnSilently(isOn);
            StoreUnlessScreensaverRuns(key, isOn);
        };
    };
    Follow(Lifetime(), &VeloraState::HeadsetState, &HeadsetState::GesturesEnabled,
           showAndStore(gesturesToggle, Keys::HeadsetGesturesEnabled));
    // One toggle follows two flags, each with its own preference. RequestTriggerVisuals sets both
    // alike; should they differ, the toggle shows the one reported last.
    Follow(Lifetime(), &VeloraState::TriggerState, &TriggerState::AreClientTriggersVisible,
           showAndStore(interactiveTriggersToggle, Keys::HeadsetTriggerVisualizationEnabled));
    Follow(Lifetime(), &VeloraState::TriggerState, &TriggerState::AreServerTriggersVisible,
           showAndStore(interactiveTriggersToggle, Keys::TabletTriggerVisualizationEnabled));
}

// The title links the state to an option, and with duplicates the first match wins. An unknown
// title is logged and leaves the selection as it was.
void ControlsView::OnActiveLocaleChanged(const VeloraLocale& locale) {
    const auto& titles = languageDropdown.Options();
    const auto found = std::ranges::find(titles, locale.Title);
    if (found == titles.end()) {
        DebugConsole::LogError(LogScope::UI, "No locale named: " + locale.Title + " found!");
        return;
    }
    languageDropdown.SetValueWithoutNotify(static_cast<int>(found - titles.begin()));
}

void ControlsView::OnChangeLanguageInputAction() {
    // SetValue is used here because it notifies, so the subscribed handler requests the locale.
    // With three options, index 1 moves on to 2, and from 2 the next would be 3, which wraps to 0.
    const int next = languageDropdown.Value() + 1;
    languageDropdown.SetValue(next < std::ssize(languageDropdown.Options()) ? next : 0);
}

void ControlsView::OnDeleteAnalyticsButtonClicked() {
    // Nothing is cleared until the accept callback runs. It captures the action map and not the
    // view, so it does not depend on the view still being there.
    ServiceLocator::Get<DialogBoxController>().ShowDialogBox(
        "Dialog/DeleteAnalytics/Header", "Dialog/DeleteAnalytics/Description", "Dialog/Buttons/Deny",
        "Dialog/Buttons/Accept", {}, [&actions = actionMap] { actions.RequestClearAllMetrics(); });
}

void ControlsView::OnTrackingModeChosen(HeadsetTrackingMode mode) {
    // The request does not wait for the dialog, whose callbacks are both empty.
    actionMap.RequestSetHeadsetTrackingMode(mode);
    ServiceLocator::Get<DialogBoxController>().ShowDialogBox(
        "Settings/Tabs/General/Headsets/CalibrateHeadset/ControlCalibrationManualRequired",
        "Settings/Tabs/General/Headsets/CalibrateHeadset/CalibrationRequired", "Dialog/Buttons/Okay",
        "Dialog/Buttons/Okay", {}, {});
}

void ControlsView::RequestTriggerVisuals(bool areVisible) {
    actionMap.RequestSetServerTriggerVisualizationEnabled(areVisible);
    actionMap.RequestSetClientTriggerVisualizationEnabled(areVisible);
}

// Runs when the operator flips the toggle and also when the state changes by other means, such as
// ResetSettings, so gestures and trigger visuals go off either way. Switching tracking on again
// reactivates the toggles but does not bring back their earlier values.
void ControlsView::SetActiveHandTrackingDependentToggles(bool active) {
    if (!active) {
        actionMap.RequestHeadsetSetGesturesEnabled(false);
        RequestTriggerVisuals(false);
    }
    gesturesToggle.SetActive(active);
    interactiveTriggersToggle.SetActive(active);
}

}  // namespace corvane
