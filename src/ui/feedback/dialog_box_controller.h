// Owns the operator screen's two dialogs. A button of either closes both.
#pragma once

#include "engine/lifetime/handle.h"
#include "engine/lifetime/service.h"
#include "model/notifications/i_dialogs.h"
#include "ui/controls/control_list.h"
#include "ui/feedback/dialog_box.h"

namespace corvane {

// Each kind of request uses the same dialog again, so a second one made while the first is open
// replaces its texts and actions, and the replaced actions are dropped without being run.
class DialogBoxController final : public Service, public IDialogs {
public:
    explicit DialogBoxController(ControlList& layer);

    // An empty acceptAction removes the accept button, while with an empty denyAction the deny
    // button still closes the dialog.
    void ShowDialogBox(std::string_view header, std::string_view description, std::string_view denyText,
                       std::string_view acceptText, std::function<void()> denyAction,
                       std::function<void()> acceptAction) override;
    // The lengths are in metres. The accept action gets the length as stepped by then, not rounded
    // to the centimetres shown.
    void ShowDialogBoxValue(std::string_view header, std::string_view description, std::string_view denyText,
                            std::string_view acceptText, float initialValue, float minValue, float maxValue,
                            float incrementValue, std::function<void()> denyAction,
                            std::function<void(float)> acceptAction) override;
    // Runs neither action, so whoever asked gets no answer.
    void Hide() override;
    bool IsActive() const override { return dialogBox.IsActiveSelf() || dialogBoxWithValue.IsActiveSelf(); }

private:
    void Show(DialogBox& dialog);

    // Not owned, and tested before a dialog is moved within it.
    Handle<ControlList> layer;
    DialogBox dialogBox;
    DialogBoxWithValue dialogBoxWithValue;
};

}  // namespace corvane
