/*
 * Serves requests for a dialog with two that live as long as the controller. A request fills one
 * through Init, moves it to the end of the layer and activates it, and a tap on a button of either
 * hides both.
 */
#include "ui/feedback/dialog_box_controller.h"

namespace corvane {

DialogBoxController::DialogBoxController(ControlList& layer) : layer(layer) {
    // Hidden before they join the layer, so that neither appears there without its texts.
    Hide();
    for (auto* dialog : std::initializer_list<DialogBox*>{&dialogBox, &dialogBoxWithValue}) {
        dialog->OnButtonClicked.Subscribe(Lifetime(), [this] { Hide(); });
        // Here layer is the constructor's reference, not the handle of the same name.
        layer.Attach(*dialog);
    }
}

void DialogBoxController::ShowDialogBox(std::string_view header, std::string_view description,
                                        std::string_view denyText, std::string_view acceptText,
                                        std::function<void()> denyAction, std::function<void()> acceptAction) {
    // The views need to last only for this call, since Init copies them into strings.
    dialogBox.Init({header, description, denyText, acceptText}, std::move(denyAction), std::move(acceptAction));
    Show(dialogBox);
}

void DialogBoxController::ShowDialogBoxValue(std::string_view header, std::string_view description,
                                             std::string_view denyText, std::string_view acceptText, float initialValue,
                                             float minValue, float maxValue, float incrementValue,
                                             std::function<void()> denyAction,
                                             std::function<void(float)> acceptAction) {
    // Both braced lists fill their structs by position, so their order must match the fields of
    // DialogTexts and Steps.
    dialogBoxWithValue.Init({header, description, denyText, acceptText},
                            {initialValue, minValue, maxValue, incrementValue}, std::move(denyAction),
                            std::move(acceptAction));
    Show(dialogBoxWithValue);
}

void DialogBoxController::Hide() {
    dialogBox.SetActive(false);
    dialogBoxWithValue.SetActive(false);
}

void DialogBoxController::Show(DialogBox& dialog) {
    // Without a layer the dialog is still activated. The other dialog is left as it is, so both
    // can be active at once.
    if (layer) layer->Move(dialog, layer->Size());
    dialog.SetActive(true);
}

}  // namespace corvane
