/*
 * Raises OnClick for a tap or the layout's "click" command, if input is accepted.
 */
#include "ui/controls/button.h"

namespace corvane {

void Button::Click() {
    if (AcceptsInput()) OnClick.Emit();
}

void Button::Receive(std::string_view command, const Json& argument) {
    command == "click" ? Click() : Control::Receive(command, argument);
}

}  // namespace corvane
