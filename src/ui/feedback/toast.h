// One notice: it slides in, stays a while and slides out again.
#pragma once

#include "engine/tweens/tween.h"
#include "model/settings/interface_settings.h"
#include "ui/controls/button.h"
#include "ui/controls/picture.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

class Toast final : public Control {
public:
    explicit Toast(const ToastSettings& settings);

    // Plays it from the start. The argument, unless it is empty, fills the message's "{0}".
    void SetData(ToastType toastType, std::string messageKey, std::string argument);

    // It has slid out.
    Event<> OnAnimationCompleted;

private:
    Tween SlideTo(float target, Ease ease);
    void Close();

    const ToastSettings& settings;
    Button closeButton{this, "closeButton"};
    Picture icon{this, "icon"};
    LocalizedTextReference titleText{this, "titleText"};
    LocalizedTextReference contentText{this, "contentText"};
    Property<float> slide{this, "slide", 1};  // In its own widths to the right.
    Sequence sequence;
};

}  // namespace corvane
