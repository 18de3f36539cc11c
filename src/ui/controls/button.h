// The model of anything that is tapped.
#pragma once

#include "ui/controls/control.h"

namespace corvane {

class Button : public Control {
public:
    using Control::Control;

    // The operator's tap. A hidden or blocked button ignores it.
    void Click();

    void Receive(std::string_view command, const Json& argument) override;

    Event<> OnClick;
};

}  // namespace corvane
