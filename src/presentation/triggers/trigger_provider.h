// Applies the triggers of the show state to its vehicle.
#pragma once

#include "model/triggers/trigger_list.h"
#include "presentation/triggers/authored_event.h"

namespace corvane {

class InteractiveTriggerInteractable;

// A component on a trigger's object that needs to know which trigger that is, to report its progress.
class ITriggerBehaviour {
public:
    virtual ~ITriggerBehaviour() = default;
    virtual void Initialize(const std::string& triggerId) = 0;
};

// What one trigger does to its vehicle.
struct Trigger {
    TriggerInfo Info;
    // As last applied to the scene.
    bool IsActive = false;
    AuthoredEvent Callback;
    Handle<SceneObject> ObjectToToggle;
    std::vector<Handle<InteractiveTriggerInteractable>> InteractiveTriggers;
    // Switched off whenever this one is called.
    std::vector<std::string> LinkedTriggersToDisable;

    void Call(bool active);
    void Read(JsonFields& fields);
};

class TriggerProvider final : public Component {
public:
    const std::vector<Trigger>& Triggers() const { return triggers; }

    // The list must line up with this vehicle's triggers; another vehicle's changes nothing.
    void SetTriggerStates(const TriggerList& triggerInfos);

    void Read(JsonFields& fields) override;

private:
    void Start() override;

    std::vector<Trigger> triggers;
    std::vector<Trigger*> enabledTriggers;
};

}  // namespace corvane
