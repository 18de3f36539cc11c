/*
 * Keeps at most one member of a group on. Switch stores the new value, then turns off the group's
 * other member, whose nested call goes no further because its value is false. Group and toggles
 * hold raw pointers to each other, which the destructor of either side clears.
 */
#include "ui/controls/toggle.h"

#include <algorithm>

namespace corvane {

InteractiveToggleGroup::~InteractiveToggleGroup() {
    for (auto* member : members) member->group = nullptr;
}

void InteractiveToggleGroup::SetAllTogglesOff() {
    // At most one member is on, so switching off the one that is found is enough.
    if (auto* on = ToggleOnBesides(nullptr)) on->SetIsOn(false);
}

Toggle* InteractiveToggleGroup::ToggleOnBesides(const Toggle* toggle) const {
    const auto found =
        std::ranges::find_if(members, [&](const Toggle* member) { return member != toggle && member->IsOn(); });
    return found == members.end() ? nullptr : *found;
}

void Toggle::SetToggleGroup(InteractiveToggleGroup* newGroup) {
    if (group == newGroup) return;
    if (group) std::erase(group->members, this);
    group = newGroup;
    if (!group) return;
    group->members.push_back(this);
    // The newcomer keeps its state, and the member that was on gives way without an event.
    if (auto* other = group->ToggleOnBesides(this); other && IsOn()) other->SetIsOnSilently(false);
}

void Toggle::Click() {
    // Holds back only the tap: SetIsOn(false) can still leave such a group with no member on.
    const bool mustStayOn = IsOn() && group && !group->allowSwitchOff;
    if (AcceptsInput() && !mustStayOn) SetIsOn(!IsOn());
}

void Toggle::Receive(std::string_view command, const Json& argument) {
    command == "click" ? Click() : Control::Receive(command, argument);
}

void Toggle::Switch(bool value, bool notify) {
    if (IsOn() == value) return;
    isOn.Set(value);
    Restyle();
    // The other member's listeners may destroy this toggle.
    const auto self = Lifetime();
    if (auto* other = value && group ? group->ToggleOnBesides(this) : nullptr) other->Switch(false, notify);
    if (notify && !self.HasEnded()) OnValueChanged.Emit(value);
}

}  // namespace corvane
