/*
 * Carries a list of domain ids in an action and puts it into the state, replacing the previous
 * list rather than adding to it; an empty list clears it.
 */
#include "state/actions/domain_state_actions.h"

namespace corvane::DomainStateActions {

Action SetDomains(const std::vector<std::string>& activeDomainIds) {
    return {ModType::SetDomains, {.ActiveDomainIds = activeDomainIds}};
}

void Reduce(VeloraState& state, const Action& action) {
    DomainState& live = state.DomainState;
    const DomainState& given = action.Payload;
    switch (action.Type) {
        case ModType::SetDomains: live.ActiveDomainIds = given.ActiveDomainIds; break;
    }
    state.MarkChanged(live);
}

}  // namespace corvane::DomainStateActions
