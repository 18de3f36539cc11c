// Changes to the vehicle's triggers. The state takes over the very list that an action carries.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::TriggerStateActions {

enum class ModType { SetAll, SetAvailableHeroTriggers, SetClientTriggersVisible, SetServerTriggersVisible };
using Action = StateAction<ModType, TriggerState>;

Action SetAll(const TriggerState& state);
Action SetAvailableHeroTriggers(const TriggerList& triggers);
Action SetClientTriggersVisible(bool visible);
Action SetServerTriggersVisible(bool visible);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::TriggerStateActions
