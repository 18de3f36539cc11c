/*
 * Connects the client by itself to a server that invites it. A timer polls the client's state,
 * first to start the discovery and on later ticks to look through the servers found. It keeps
 * running once connected, so a lost connection is taken up again in the same way.
 */
#include "net/client/network_client_auto_connector.h"

#include <algorithm>

#include "engine/tasks/timers.h"
#include "net/client/velora_network_client.h"
#include "net/network_log.h"

namespace corvane {

void NetworkClientAutoConnector::Run() {
    // A repeated call keeps the running timer.
    if (timer.IsActive()) return;
    timer = Timers::Every(Lifetime(), std::chrono::milliseconds(IntervalMillis), [this] { PollConnectProcedure(); });
}

void NetworkClientAutoConnector::PollConnectProcedure() {
    const NetworkClientState state = networkClient.ClientState();
    // Leaves a connection alone that is being made or already stands.
    if (state.ConnectionState != ConnectionStatus::Disconnected) return;
    if (state.DiscoveryState == DiscoveryStatus::Inactive) {
        networkClient.StartServerDiscovery();
    } else if (state.DiscoveryState == DiscoveryStatus::SearchingServers) {
        AcceptInvitation();
    }
}

void NetworkClientAutoConnector::AcceptInvitation() {
    const auto servers = networkClient.DiscoveredServers();
    // The first inviting server wins if there are several.
    const auto server = std::ranges::find_if(servers, &DiscoveryResponse::DoAutoConnectPlease);
    if (server == servers.end()) return;
    NetworkLog::Info("Received invitation for auto-connect from '{0}' ({1}, v{2}), trying to auto-connect",
                     server->DeviceName, server->Uri, server->QualifiedApplicationVersion);
    networkClient.ConnectToServer(*server);
}

}  // namespace corvane
