// The composition root of the headset application: every service of a headset, in the order in which they are created
// and disposed. A service's constructor may look up only those before it.
#pragma once

#include "apps/shared/lifetime_service_initializer.h"
#include "engine/streams/event.h"
#include "net/client/network_client_auto_connector.h"

namespace corvane {

class HeadsetAppLifetimeServiceInitializer final : public LifetimeServiceInitializer {
public:
    static constexpr int MaxLocalLogFileCount = 20;
    static constexpr Seconds BootstrapDelay{2};

    using LifetimeServiceInitializer::LifetimeServiceInitializer;

    // Its object carries the discovery component too.
    Handle<VeloraNetworkClient> NetworkClient;

    // Whether the headset connects on its own.
    bool StartNetworkAutoConnect = true;

    // Raised when the application quits, while all services still exist.
    Event<> QuitActions;

private:
    void RegisterCustomServices() override;
    void Start() override;
    void OnDestroyed() override;
    void DelayedBootstrap();

    void RegisterNetworkServices();
    void RegisterPresentationServices();
    void RegisterLogServices();
    void RegisterDeviceServices();

    std::optional<NetworkClientAutoConnector> networkAutoConnector;
};

}  // namespace corvane
