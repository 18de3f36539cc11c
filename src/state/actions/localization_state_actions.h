// Changes to the languages on offer and the one in use.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::LocalizationStateActions {

enum class ModType { SetAll, SetActiveLocale };
using Action = StateAction<ModType, LocalizationState>;

Action SetAll(const std::vector<VeloraLocale>& availableLocales, const VeloraLocale& activeLocale);
Action SetActiveLocale(const VeloraLocale& locale);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::LocalizationStateActions
