// The model of a choice among texts.
#pragma once

#include "ui/controls/control.h"

namespace corvane {

// The value is the index of the chosen option. It is kept within the options, but may be -1 for none.
class Dropdown : public Control {
public:
    using Control::Control;

    const std::vector<std::string>& Options() const { return options.Get(); }
    // Keeps the value where it can, and raises nothing.
    void SetOptions(std::vector<std::string> texts);

    int Value() const { return value.Get(); }
    // Raises the event of a change.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    // The operator's choice. A hidden or blocked dropdown ignores it, as it does an option that it lacks.
    void Choose(int index);

    void Receive(std::string_view command, const Json& argument) override;

    Event<int> OnValueChanged;

private:
    Property<std::vector<std::string>> options{this, "options"};
    Property<int> value{this, "value"};
};

}  // namespace corvane
