/*
 * Builds the changes to the triggers on offer and to the visibility of client and server triggers,
 * and applies them. Reduce copies the one field that the kind names, or the entire state, and then
 * marks it as changed.
 */
#include "state/actions/trigger_state_actions.h"

namespace corvane::TriggerStateActions {

Action SetAll(const TriggerState& state) {
    return {ModType::SetAll, state};
}

Action SetAvailableHeroTriggers(const TriggerList& triggers) {
    return {ModType::SetAvailableHeroTriggers, {.AvailableHeroTriggers = triggers}};
}

Action SetClientTriggersVisible(bool visible) {
    return {ModType::SetClientTriggersVisible, {.AreClientTriggersVisible = visible}};
}

Action SetServerTriggersVisible(bool visible) {
    return {ModType::SetServerTriggersVisible, {.AreServerTriggersVisible = visible}};
}

void Reduce(VeloraState& state, const Action& action) {
    TriggerState& live = state.TriggerState;
    const TriggerState& given = action.Payload;
    switch (action.Type) {
        // Replaces the trigger list and both visibility flags, so the sender must fill in all of
        // them.
        case ModType::SetAll: live = given; break;
        case ModType::SetAvailableHeroTriggers: live.AvailableHeroTriggers = given.AvailableHeroTriggers; break;
        // Leaves the server flag alone; the two can differ.
        case ModType::SetClientTriggersVisible: live.AreClientTriggersVisible = given.AreClientTriggersVisible; break;
        case ModType::SetServerTriggersVisible: live.AreServerTriggersVisible = given.AreServerTriggersVisible; break;
    }
    state.MarkChanged(live);
}

}  // namespace corvane::TriggerStateActions
