// A headset's trigger service: it asks the tablet, and applies what comes back to the vehicle.
#pragma once

#include "engine/lifetime/handle.h"
#include "engine/lifetime/service.h"
#include "model/triggers/i_trigger_service.h"

namespace corvane {

class IActionMap;

class ClientTriggerService final : public Service, public ITriggerService {
public:
    explicit ClientTriggerService(IActionMap& actionMap);

    void CallTrigger(const std::string& id) override;
    void SetTriggerDuration(const std::string& id, float duration) override;
    void SetTriggerActive(const std::string& id, bool active) override;
    void SetProvider(TriggerProvider& provider) override;

private:
    IActionMap& actionMap;
    Handle<TriggerProvider> currentHeroProvider;
};

}  // namespace corvane
