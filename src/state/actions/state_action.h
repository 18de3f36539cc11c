// The pattern of all actions. Each sub-state has a family of them: a namespace with the kinds of modification, one
// creator for each, and the reducer that applies them to the live state and flags the sub-state as changed.
#pragma once

#include <optional>
#include <string_view>

#include "state/velora_state.h"

namespace corvane {

// The creator fills only those fields of the payload that the modification is about.
template <class ModType, class Fields>
struct StateAction {
    ModType Type;
    Fields Payload;
};

// What a creator that may be unable to make its action gives back: the action, or the name of the one that it could not
// make, for the warning.
template <class Action>
struct RefusableAction {
    std::optional<Action> Made;
    std::string_view Name;
};

void WarnOfUnhandledAction(std::string_view family, int modType);

}  // namespace corvane
