/*
 * Connects the buttons of both dialogs to stored actions, which Init replaces together with the
 * texts. A tap runs its action and then raises OnButtonClicked. The dialog with a value adds a
 * stepped length and hands it to the accept action at the moment of the tap.
 */
#include "ui/feedback/dialog_box.h"

#include <algorithm>
#include <cmath>

#include "engine/text/format.h"

namespace corvane {

DialogBox::DialogBox() {
    SetLayout("DialogBox");
    acceptButton.OnClick.Subscribe(Lifetime(), [this] { Run(acceptAction); });
    denyButton.OnClick.Subscribe(Lifetime(), [this] { Run(denyAction); });
    backgroundButton.OnClick.Subscribe(Lifetime(), [this] { Run(denyAction); });
}

void DialogBox::Init(const DialogTexts& texts, std::function<void()> newDenyAction,
                     std::function<void()> newAcceptAction) {
    localizedHeaderText.SetLocalizationKey(std::string(texts.Header));
    localizedDescriptionText.SetLocalizationKey(std::string(texts.Description));
    localizedDenyButtonText.SetLocalizationKey(std::string(texts.DenyLabel));
    localizedAcceptButtonText.SetLocalizationKey(std::string(texts.AcceptLabel));
    denyAction = std::move(newDenyAction);
    acceptAction = std::move(newAcceptAction);
    // Set in both directions, since a dialog that is used again may have lost or gained its accept
    // action.
    acceptButton.SetActive(acceptAction != nullptr);
}

// Takes a copy, since the action may show a dialog and so replace itself.
void DialogBox::Run(std::function<void()> action) {
    // An empty action is allowed; the tap then only raises the event.
    if (action) action();
    OnButtonClicked.Emit();
}

DialogBoxWithValue::DialogBoxWithValue() {
    SetLayout("DialogBoxWithValue");
    // Each button checks only the limit it moves towards. From an initial 0.5 with a maximum of
    // 0.3 and steps of 0.05, an increase gives 0.3 and a decrease 0.45.
    increaseButton.OnClick.Subscribe(
        Lifetime(), [this] { SetCurrentValue(std::min(steps.MaxValue, currentValue + steps.IncrementValue)); });
    decreaseButton.OnClick.Subscribe(
        Lifetime(), [this] { SetCurrentValue(std::max(steps.MinValue, currentValue - steps.IncrementValue)); });
}

void DialogBoxWithValue::Init(const DialogTexts& texts, Steps newSteps, std::function<void()> newDenyAction,
                              std::function<void(float)> newAcceptAction) {
    std::function<void()> acceptCurrentValue;
    // Wrapped only if there is an action, since a wrapper around an empty one would count as an
    // action and show the accept button.
    if (newAcceptAction) acceptCurrentValue = [this, accept = std::move(newAcceptAction)] { accept(currentValue); };
    DialogBox::Init(texts, std::move(newDenyAction), std::move(acceptCurrentValue));
    steps = newSteps;
    SetCurrentValue(steps.InitialValue);
}

void DialogBoxWithValue::SetCurrentValue(float value) {
    currentValue = value;
    // Metres become whole centimetres, for display only: 1.256 shows as 126cm, and the accept
    // action still gets 1.256.
    valueText.SetText(Format("{0}cm", std::lrint(value * 100)));
}

}  // namespace corvane
