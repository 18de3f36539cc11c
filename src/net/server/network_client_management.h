// The tablet's registry of headsets. It knows which headset is behind which connection, keeps the store's client list
// in line with discovery and connections, and remembers the headsets flagged for auto-connect until the next start.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/time/seconds.h"
#include "net/network_endpoint.h"
#include "state/network/discovery_records.h"
#include "state/velora_client_info.h"

namespace corvane {

// Ids end up in a ";"-separated line of the preferences, so one with a ";" or a control character is as bad as none.
bool IsUsableClientId(std::string_view clientId);

class NetworkClientManagement final {
public:
    NetworkClientManagement() = default;
    NetworkClientManagement(const NetworkClientManagement&) = delete;
    NetworkClientManagement& operator=(const NetworkClientManagement&) = delete;
    ~NetworkClientManagement();

    // How long a flagged headset holds its id from a new address, connected and uncontested, before it is remembered
    // there. A headset that restarts after an update is back within a few minutes; one that DHCP moved stays.
    static constexpr Seconds TimeToRememberNewAddress{600};

    // Starts the client list as the remembered headsets, each remembered at the address that the lists hold for it.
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

    // Both lists follow the client list: every flagged headset at the address that the list holds for it now. A
    // headset that is remembered already stays remembered at its address until it has earned a new one, whatever
    // the lists say: one that comes back from elsewhere may be another device that only claims its id.
    void SetClientAutoConnectFlag(const std::string& clientId, bool flag);
    // Whether a claim of an id that is connected from another address wins it: only from the address it is remembered
    // at. Only a claim that wins starts the headset's time at a new address again; one that loses changes nothing.
    bool WinsClaim(const std::string& clientId, const std::string& address);
    static std::vector<VeloraClientInfo> GetPersistedAutoConnectClients();
    static void PersistAutoConnectClients(const std::vector<VeloraClientInfo>& clients);
    // The address that a flagged headset is remembered at, if it has a real one. When two addresses claim its id,
    // this one wins. Without a running registry, the one that the lists hold.
    static std::optional<std::string> PersistedAddressOf(const std::string& clientId);

private:
    // A flagged headset connected from an address other than the one it is remembered at, and for how long in all.
    struct NewAddress {
        std::string Address;
        Seconds Held{};
        std::optional<float> LastSeen;  // At the last ageing, if it was connected there then.
    };

    // A flagged, remembered headset shows at a new address only while a connection from there holds its id; when the
    // last one ends, the list (and both lists) hold its remembered address again.
    void ReturnToRememberedAddress(const std::string& clientId);
    // Counts the time of each flagged headset at its new address; remembers it there once it has earned it.
    void FollowNewAddresses(const std::vector<VeloraClientInfo>& clients, float referenceTime);
    // Both lists as PersistAutoConnectClients writes them: the flagged headsets of the list at their listed addresses.
    static void PersistFlaggedClients(std::vector<VeloraClientInfo> clients);

    std::map<ConnectionId, std::string> connectionToClientMap;
    // Each flagged headset's address for the claims on its id, which the lists may no longer hold.
    std::map<std::string, std::string, std::less<>> rememberedAddresses;
    std::map<std::string, NewAddress, std::less<>> newAddresses;
};

}  // namespace corvane
