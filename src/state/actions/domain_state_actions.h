// Sets the active brand domains.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::DomainStateActions {

enum class ModType { SetDomains };
using Action = StateAction<ModType, DomainState>;

Action SetDomains(const std::vector<std::string>& activeDomainIds);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::DomainStateActions
