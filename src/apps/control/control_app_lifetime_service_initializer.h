// The composition root of the control application: every service of the tablet, in the order in which they are created
// and disposed. A service's constructor may look up only those before it.
#pragma once

#include "apps/shared/lifetime_service_initializer.h"

namespace corvane {

class VeloraNetworkServer;

class ControlAppLifetimeServiceInitializer final : public LifetimeServiceInitializer {
public:
    using LifetimeServiceInitializer::LifetimeServiceInitializer;

    // Required: start-up ends with an error without it.
    Handle<VeloraNetworkServer> NetworkServer;

private:
    void RegisterCustomServices() override;
    void Start() override;

    void RegisterContentServices();
    void RegisterVehicleServices();
    void RegisterOperatorServices();
    void RegisterLogServices();
    void RegisterShowServices();
    void RegisterWatchers();
};

}  // namespace corvane
