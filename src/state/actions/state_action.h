// The pattern of all actions. Each sub-state has a family of them: a namespace with the kinds of modification, one
// creator for each, and the reducer that applies them to the live state and flags the sub-state as changed.
#pragma once

#include <string_view>

#include "state/velora_state.h"

namespace corvane {

// The creator fills only those fields of the payload that the modification is about.
template <class ModType, class Fields>
struct StateAction {
    ModType Type;
    Fields Payload;
};

void WarnOfUnhandledAction(std::string_view family, int modType);

}  // namespace corvane
