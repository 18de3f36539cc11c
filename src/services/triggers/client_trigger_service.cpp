/*
 * Turns trigger calls into requests on the action map and never changes a trigger itself. When the
 * trigger state changes, the available triggers are handed to the current provider, if one is set.
 */
#include "services/triggers/client_trigger_service.h"

#include "presentation/triggers/trigger_provider.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

ClientTriggerService::ClientTriggerService(IActionMap& actionMap) : actionMap(actionMap) {
    Observe(&VeloraState::TriggerState).Subscribe(Lifetime(), [this](const TriggerState& state) {
        if (currentHeroProvider) currentHeroProvider->SetTriggerStates(state.AvailableHeroTriggers);
    });
}

// Asks for the opposite of the state last seen here; an id that is not in the list does nothing.
void ClientTriggerService::CallTrigger(const std::string& id) {
    if (const auto* trigger = OrinRedux::State().TriggerState.AvailableHeroTriggers.Find(id))
        SetTriggerActive(id, !trigger->Active);
}

void ClientTriggerService::SetTriggerDuration(const std::string& id, float duration) {
    actionMap.RequestSetTriggerDuration(id, duration);
}

void ClientTriggerService::SetTriggerActive(const std::string& id, bool active) {
    actionMap.RequestSetTriggerActive(id, active);
}

void ClientTriggerService::SetProvider(TriggerProvider& provider) {
    currentHeroProvider = provider;
}

}  // namespace corvane
