// The one place where a trigger is fired. The tablet's service owns the rules; a headset's asks the tablet. Unknown
// ids are ignored.
#pragma once

#include <string>

namespace corvane {

class TriggerProvider;

class ITriggerService {
public:
    virtual ~ITriggerService() = default;

    virtual void CallTrigger(const std::string& id) = 0;
    virtual void SetTriggerDuration(const std::string& id, float duration) = 0;
    // Calls the trigger unless it is already as asked.
    virtual void SetTriggerActive(const std::string& id, bool active) = 0;
    // Announces the provider of the vehicle that was just spawned. It may be destroyed at any time after.
    virtual void SetProvider(TriggerProvider& provider) = 0;
};

}  // namespace corvane
