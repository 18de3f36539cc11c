// The two dialogs: a question with one or two buttons, and one that also lets the operator step a length.
#pragma once

#include <functional>

#include "ui/controls/button.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

// Keys of the Generic store.
struct DialogTexts {
    std::string_view Header;
    std::string_view Description;
    std::string_view DenyLabel;
    std::string_view AcceptLabel;
};

class DialogBox : public Control {
public:
    DialogBox();

    // The accept button is shown only if it has an action. A tap beside the dialog denies.
    void Init(const DialogTexts& texts, std::function<void()> newDenyAction, std::function<void()> newAcceptAction);

    // Raised after the button's action, unless that threw.
    Event<> OnButtonClicked;

private:
    void Run(std::function<void()> action);

    LocalizedTextReference localizedHeaderText{this, "localizedHeaderText"};
    LocalizedTextReference localizedDescriptionText{this, "localizedDescriptionText"};
    LocalizedTextReference localizedAcceptButtonText{this, "localizedAcceptButtonText"};
    LocalizedTextReference localizedDenyButtonText{this, "localizedDenyButtonText"};
    Button acceptButton{this, "acceptButton"};
    Button denyButton{this, "denyButton"};
    Button backgroundButton{this, "backgroundButton"};
    std::function<void()> denyAction;
    std::function<void()> acceptAction;
};

class DialogBoxWithValue final : public DialogBox {
public:
    // Metres. The initial value may lie outside the limits.
    struct Steps {
        float InitialValue = 0;
        float MinValue = 0;
        float MaxValue = 0;
        float IncrementValue = 0;
    };

    DialogBoxWithValue();

    void Init(const DialogTexts& texts, Steps newSteps, std::function<void()> newDenyAction,
              std::function<void(float)> newAcceptAction);

private:
    void SetCurrentValue(float value);

    Label valueText{this, "valueText"};
    Button increaseButton{this, "increaseButton"};
    Button decreaseButton{this, "decreaseButton"};
    Steps steps;
    float currentValue = 0;
};

}  // namespace corvane
