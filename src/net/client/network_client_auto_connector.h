// Keeps a headset searching while it has no connection, and connects it to the first tablet that invites it.
#pragma once

#include "engine/lifetime/lifetime.h"
#include "engine/streams/subscription.h"

namespace corvane {

class VeloraNetworkClient;

class NetworkClientAutoConnector final : public LifetimeOwner {
public:
    static constexpr int IntervalMillis = 500;

    explicit NetworkClientAutoConnector(VeloraNetworkClient& networkClient) : networkClient(networkClient) {}

    void Run();
    void StopRunning() { timer.Dispose(); }

private:
    void PollConnectProcedure();
    void AcceptInvitation();

    VeloraNetworkClient& networkClient;
    Subscription timer;
};

}  // namespace corvane
