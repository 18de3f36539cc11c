// Sets what is known of the tablet's asset host.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::AssetHostStateActions {

enum class ModType { SetState };
CORVANE_ENUM_NAMES(ModType, SetState)
using Action = StateAction<ModType, AssetHostState>;

Action SetState(const AssetHostState& state);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::AssetHostStateActions
