// The model of anything that is on or off, and groups of them in which at most one is on.
#pragma once

#include "ui/controls/control.h"

namespace corvane {

class Toggle;

class InteractiveToggleGroup final {
public:
    // Without allowSwitchOff, a tap on the member that is on does nothing.
    explicit InteractiveToggleGroup(bool allowSwitchOff = true) : allowSwitchOff(allowSwitchOff) {}
    InteractiveToggleGroup(const InteractiveToggleGroup&) = delete;
    InteractiveToggleGroup& operator=(const InteractiveToggleGroup&) = delete;
    ~InteractiveToggleGroup();

    bool AnyTogglesOn() const { return ToggleOnBesides(nullptr) != nullptr; }
    // With their events.
    void SetAllTogglesOff();

private:
    friend Toggle;

    Toggle* ToggleOnBesides(const Toggle* toggle) const;

    bool allowSwitchOff;
    std::vector<Toggle*> members;
};

class Toggle : public Control {
public:
    using Control::Control;
    ~Toggle() override { SetToggleGroup(nullptr); }

    bool IsOn() const { return isOn.Get(); }
    // Raises the event of a change. The group's member that was on raises its own first.
    void SetIsOn(bool value) { Switch(value, true); }
    // For following the state: no event, neither here nor in the group.
    void SetIsOnSilently(bool value) { Switch(value, false); }

    InteractiveToggleGroup* ToggleGroup() const { return group; }
    void SetToggleGroup(InteractiveToggleGroup* newGroup);

    // The operator's tap. A hidden or blocked toggle ignores it.
    void Click();

    void Receive(std::string_view command, const Json& argument) override;

    Event<bool> OnValueChanged;

protected:
    // After every change of the value, silent or not.
    virtual void Restyle() {}

private:
    friend InteractiveToggleGroup;

    void Switch(bool value, bool notify);

    Property<bool> isOn{this, "isOn"};
    InteractiveToggleGroup* group = nullptr;
};

}  // namespace corvane
