/*
 * Holds a choice as an index clamped to the options. Choose and the layout's "choose" command go
 * through SetValue, which alone raises the event.
 */
#include "ui/controls/dropdown.h"

#include <algorithm>

namespace corvane {

void Dropdown::SetOptions(std::vector<std::string> texts) {
    options.Set(std::move(texts));
    // Clamps the old value to the new options: 4 becomes 2 when three remain.
    SetValueWithoutNotify(Value());
}

void Dropdown::SetValue(int index) {
    const int before = Value();
    SetValueWithoutNotify(index);
    // Compared after clamping, so an index forced back to the old value raises nothing, nor does a
    // change to -1.
    if (Value() != before && Value() >= 0) OnValueChanged.Emit(int(Value()));
}

void Dropdown::SetValueWithoutNotify(int index) {
    value.Set(std::clamp(index, -1, std::max(0, static_cast<int>(Options().size()) - 1)));
}

void Dropdown::Choose(int index) {
    if (AcceptsInput() && index >= 0 && index < std::ssize(Options())) SetValue(index);
}

void Dropdown::Receive(std::string_view command, const Json& argument) {
    command == "choose" ? Choose(argument.get<int>()) : Control::Receive(command, argument);
}

}  // namespace corvane
