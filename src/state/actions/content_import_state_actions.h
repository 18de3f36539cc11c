// Sets the progress of the content import.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::ContentImportStateActions {

enum class ModType { SetState };
using Action = StateAction<ModType, ContentImportState>;

Action SetStatus(ContentImportStatus status);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::ContentImportStateActions
