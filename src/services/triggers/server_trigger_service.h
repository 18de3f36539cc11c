// The tablet's trigger service: it keeps the trigger list of the active vehicle and variant, and owns the rules by
// which triggers switch.
#pragma once

#include "engine/lifetime/handle.h"
#include "engine/lifetime/service.h"
#include "model/triggers/i_trigger_service.h"
#include "state/i_action_map.h"

namespace corvane {

class IContentManager;

class ServerTriggerService final : public Service, public ITriggerService {
public:
    // For how long a Callback trigger counts as active.
    static constexpr Seconds CallbackTimeout{1};

    ServerTriggerService(IActionMap& actionMap, IContentManager& contentManager);

    void CallTrigger(const std::string& id) override;
    void SetTriggerDuration(const std::string& id, float duration) override;
    void SetTriggerActive(const std::string& id, bool active) override;
    void SetProvider(TriggerProvider& provider) override;

private:
    void OnVehicleStateChange(const VehicleState& state);
    void RequestTriggerUpdate(const TriggerList& list);

    void DisableLinkedTriggers(const std::string& id, TriggerList& list);
    void CallCallbackTrigger(TriggerInfo& trigger, const TriggerList& list);
    void CallCycleTrigger(TriggerInfo& trigger, TriggerList& list);

    IActionMap& actionMap;
    IContentManager& contentManager;
    Handle<TriggerProvider> currentHeroProvider;
    NullableString lastVehicleId;
    NullableString lastVehicleVariantId;
};

}  // namespace corvane
