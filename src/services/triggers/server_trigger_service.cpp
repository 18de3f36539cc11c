/*
 * Switches triggers by working on a list that shares its entries with the live state, then
 * publishing it through RequestTriggerUpdate to the action map and the current provider alike. A
 * call first switches off linked triggers and then follows the rule of the trigger's type. A
 * change of vehicle or variant replaces the list with what the content offers for the new pair,
 * with the active ids passed along.
 */
#include "services/triggers/server_trigger_service.h"

#include "content/domains/i_content_manager.h"
#include "engine/tasks/timers.h"
#include "presentation/triggers/trigger_provider.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

// Shares its entries with the live state.
TriggerList LiveList() {
    return OrinRedux::State().TriggerState.AvailableHeroTriggers;
}

}  // namespace

ServerTriggerService::ServerTriggerService(IActionMap& actionMap, IContentManager& contentManager)
    : actionMap(actionMap), contentManager(contentManager) {
    OnVehicleStateChange(OrinRedux::State().VehicleState);
    Observe(&VeloraState::VehicleState).Subscribe(Lifetime(), [this](const VehicleState& state) {
        OnVehicleStateChange(state);
    });
}

void ServerTriggerService::CallTrigger(const std::string& id) {
    auto list = LiveList();
    auto* const trigger = list.Find(id);
    if (!trigger) return;

    // Linked triggers go first, and this step publishes by itself: a Cycle trigger that is already
    // on returns below without an update of its own.
    DisableLinkedTriggers(id, list);
    switch (trigger->TriggerType) {
        case TriggerInfo::Type::Callback: return CallCallbackTrigger(*trigger, list);
        case TriggerInfo::Type::Cycle: return CallCycleTrigger(*trigger, list);
        case TriggerInfo::Type::Toggle: trigger->Active = !trigger->Active; return RequestTriggerUpdate(list);
    }
}

void ServerTriggerService::SetTriggerDuration(const std::string& id, float duration) {
    auto list = LiveList();
    auto* const trigger = list.Find(id);
    if (!trigger) return;
    trigger->Duration = duration;
    RequestTriggerUpdate(list);
}

// Goes through CallTrigger, so links and groups count here too. Asking for false on an active
// Cycle trigger leaves it on, as CallCycleTrigger returns at once.
void ServerTriggerService::SetTriggerActive(const std::string& id, bool active) {
    const auto list = LiveList();
    if (const auto* trigger = list.Find(id); trigger && trigger->Active != active) CallTrigger(id);
}

void ServerTriggerService::SetProvider(TriggerProvider& provider) {
    currentHeroProvider = provider;
}

void ServerTriggerService::OnVehicleStateChange(const VehicleState& state) {
    // VehicleState also changes for other reasons, such as a new rotation angle, and those must
    // not rebuild the list.
    if (state.ActiveVehicleId == lastVehicleId && state.ActiveVehicleModelVariantId == lastVehicleVariantId) return;
    lastVehicleId = state.ActiveVehicleId;
    lastVehicleVariantId = state.ActiveVehicleModelVariantId;

    // Open doors stay open on the next vehicle.
    std::vector<std::string> activeIds;
    for (const auto& trigger : LiveList()) {
        if (trigger.Active) activeIds.push_back(trigger.Id);
    }
    const auto* settings = contentManager.DomainSettings()->GetVehicleSettings(lastVehicleId);
    RequestTriggerUpdate(settings ? settings->GetVehicleVariantAvailableTriggers(lastVehicleVariantId, activeIds)
                                  : TriggerList());
}

void ServerTriggerService::RequestTriggerUpdate(const TriggerList& list) {
    actionMap.RequestSetAvailableHeroTriggers(list);
    if (currentHeroProvider) currentHeroProvider->SetTriggerStates(list);
}

void ServerTriggerService::DisableLinkedTriggers(const std::string& id, TriggerList& list) {
    // The links are authored on the provider, so without one nothing is switched off.
    if (!currentHeroProvider) return;
    const auto& authored = currentHeroProvider->Triggers();
    const auto called = std::ranges::find_if(authored, [&](const Trigger& trigger) { return trigger.Info.Id == id; });
    if (called == authored.end() || called->LinkedTriggersToDisable.empty()) return;

    for (const auto& linkedId : called->LinkedTriggersToDisable) {
        if (auto* linked = list.Find(linkedId)) linked->Active = false;
    }
    RequestTriggerUpdate(list);
}

void ServerTriggerService::CallCallbackTrigger(TriggerInfo& trigger, const TriggerList& list) {
    trigger.Active = true;
    RequestTriggerUpdate(list);
    // The vehicle may change meanwhile, and the pulse then carries over to the new list.
    Timers::After(Lifetime(), CallbackTimeout, [this, id = trigger.Id] {
        // Looked up afresh by the copied id, because the list may have been replaced within the
        // second; a missing id or one of another type is left alone.
        auto current = LiveList();
        auto* const pulsing = current.Find(id);
        if (!pulsing || pulsing->TriggerType != TriggerInfo::Type::Callback) return;
        pulsing->Active = false;
        RequestTriggerUpdate(current);
    });
}

void ServerTriggerService::CallCycleTrigger(TriggerInfo& trigger, TriggerList& list) {
    if (trigger.Active) return;
    for (auto& other : list.Entries()) {
        if (other.TriggerType == TriggerInfo::Type::Cycle && trigger.IsInGroupOf(other)) other.Active = false;
    }
    // Set after the loop, so it ends up on whatever the loop matched. With A on and B of its group
    // called, A goes off and B on in one update.
    trigger.Active = true;
    RequestTriggerUpdate(list);
}

}  // namespace corvane
