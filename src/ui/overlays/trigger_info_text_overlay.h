// Shows the texts of the active triggers, for vehicles that have no description of their own.
#pragma once

#include "ui/overlays/info_text_overlay.h"
#include "ui/overlays/trigger_info_text_box.h"

namespace corvane {

struct TriggerState;

class TriggerInfoTextOverlay final : public InfoTextOverlay {
public:
    TriggerInfoTextOverlay();

private:
    void OnAnimationFinished() override { textBox.SetReceivesInput(!IsMinimized()); }
    void OnTriggerStateChanged(const TriggerState& state);
    void ShowBoxes(bool show);

    bool isBoxActive = false;
    bool triggerInfoEnabled = true;

    TriggerInfoTextBox textBox{this, "textBox"};
};

}  // namespace corvane
