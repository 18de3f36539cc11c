// The tablet's registry of headsets. It knows which headset is behind which connection, keeps the store's client list
// in line with discovery and connections, and remembers the headsets flagged for auto-connect until the next start.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/network_endpoint.h"
#include "state/network/discovery_records.h"
#include "state/velora_client_info.h"

namespace corvane {

// Ids end up in a ";"-separated line of the preferences, so one with a ";" or a control character is as bad as none.
bool IsUsableClientId(std::string_view clientId);

class NetworkClientManagement final {
public:
    // Starts the client list as the remembered headsets.
    void Startup();

    // Times are seconds of frame time.
    void AddOrUpdate(const DiscoveryRequest& request, float time);
    void UpdateDiscoveryTimePassed(float referenceTime);

    // Logs an error and does nothing for an unusable id, or one that differs from the connection's earlier id.
    void AddConnectionToClient(const ClientIdentityMsg& identity, const NetworkConnection& connection);
    // False for a connection that never identified itself.
    bool RemoveConnectionToClient(const NetworkConnection& connection);
    // A headset that has come back before its old connection timed out has two; this is the newer.
    std::optional<ConnectionId> GetConnection(const std::string& clientId) const;

    void ForceRemoveClient(const std::string& clientId);
    void ClearConnections() { connectionToClientMap.clear(); }

    // A headset that is remembered already keeps the address it was remembered with: one that comes back from
    // elsewhere may be another device that only claims its id.
    void SetClientAutoConnectFlag(const std::string& clientId, bool flag);
    static std::vector<VeloraClientInfo> GetPersistedAutoConnectClients();
    static void PersistAutoConnectClients(const std::vector<VeloraClientInfo>& clients);
    // The address that a flagged headset was remembered with, if it has a real one. When two addresses claim its id,
    // this one wins.
    static std::optional<std::string> PersistedAddressOf(const std::string& clientId);

private:
    std::map<ConnectionId, std::string> connectionToClientMap;
};

}  // namespace corvane
