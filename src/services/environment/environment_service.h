// Lets the operator's environment survive a restart, and keeps ground and display among those that the active
// vehicle's domain offers.
#pragma once

#include "engine/lifetime/service.h"
#include "engine/streams/subscription.h"
#include "model/nullable_string.h"

namespace corvane {

class IActionMap;
class IContentManager;
class IDomain;
struct EnvironmentState;

class EnvironmentService final : public Service {
public:
    EnvironmentService(IActionMap& actionMap, IContentManager& contentManager);

private:
    void OnDomainChanged(const IDomain& domain);
    void OnActiveVehicleChanged(const NullableString& vehicleId);
    void Store(const EnvironmentState& state) const;

    IActionMap& actionMap;
    IContentManager& contentManager;
    NullableString currentVehicleDomainId;
    Subscription activeVehicle;
};

}  // namespace corvane
