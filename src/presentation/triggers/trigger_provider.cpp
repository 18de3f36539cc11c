/*
 * Brings the triggers of a vehicle to the states that a TriggerList asks for. Start collects those
 * not disabled in the UI, hands their ids to their spots and behaviours, applies the current state
 * and then registers with the trigger service. SetTriggerStates matches by position and calls only
 * the triggers that differ.
 */
#include "presentation/triggers/trigger_provider.h"

#include "core/services/service_locator.h"
#include "engine/scene/scene_references.h"
#include "model/triggers/i_trigger_service.h"
#include "presentation/triggers/interactive_trigger.h"
#include "state/orin_redux.h"

namespace corvane {

void Trigger::Call(bool active) {
    Info.Active = IsActive = active;
    // A callback runs only on activation, so switching such a trigger off changes nothing but the
    // two flags.
    if (Info.TriggerType != TriggerInfo::Type::Callback) {
        if (ObjectToToggle) ObjectToToggle->SetActive(active);
    } else if (active) {
        Callback.Invoke();
    }
}

void Trigger::Read(JsonFields& fields) {
    fields.Required("info", Info);
    fields.Optional("callback", Callback);
    fields.Optional("objectToToggle", ObjectToToggle);
    fields.Optional("interactiveTriggers", InteractiveTriggers);
    fields.Optional("linkedTriggersToDisable", LinkedTriggersToDisable);
}

void TriggerProvider::SetTriggerStates(const TriggerList& triggerInfos) {
    const auto& wanted = triggerInfos.Entries();
    if (wanted.size() != enabledTriggers.size()) return;

    // All that go off come first, so that a cycle never shows two of its members.
    for (const bool active : {false, true}) {
        for (std::size_t index = 0; index < wanted.size(); ++index) {
            auto& trigger = *enabledTriggers[index];
            // Position and id must both agree, so an entry in a different order is passed over.
            if (trigger.Info.Id != wanted[index].Id || wanted[index].Active != active) continue;
            // One flag out of step is enough for a call. A list that repeats the present states
            // calls nothing.
            if (trigger.IsActive != active || trigger.Info.Active != active) trigger.Call(active);
        }
    }
}

void TriggerProvider::Read(JsonFields& fields) {
    fields.Optional("triggers", triggers);
}

void TriggerProvider::Start() {
    for (auto& trigger : triggers) {
        if (trigger.Info.DisabledInUI) continue;
        // Points into triggers, which must not grow or be reordered from here on.
        enabledTriggers.push_back(&trigger);
        for (const auto& spot : trigger.InteractiveTriggers) {
            if (spot) spot->SetTriggerId(trigger.Info.Id);
        }
        if (!trigger.ObjectToToggle) continue;
        for (auto* behaviour : trigger.ObjectToToggle->GetComponents<ITriggerBehaviour>())
            behaviour->Initialize(trigger.Info.Id);
    }
    SetTriggerStates(OrinRedux::State().TriggerState.AvailableHeroTriggers);
    if (auto* service = ServiceLocator::TryGet<ITriggerService>()) service->SetProvider(*this);
}

}  // namespace corvane
