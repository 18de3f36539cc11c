/*
 * Keeps the tablet's registry of headsets. The client records live in the Orin state and are
 * changed here by dispatching actions; this class itself holds which connection belongs to which
 * client id, the remembered address of flagged clients, and the new addresses that are still
 * earning that place. Startup loads the flagged clients from two preference lists that are paired
 * by index. After that, discovery requests and identities update the records,
 * UpdateDiscoveryTimePassed ages them and follows new addresses, and changes to the flagged
 * clients are written back to both lists.
 */
#include "net/server/network_client_management.h"

#include <algorithm>
#include <cmath>

#include "core/logging/outside_log.h"
#include "core/network/network_constants.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel_wrapper.h"
#include "core/utilities/string_extensions.h"
#include "net/network_log.h"
#include "state/actions/headset_poses_state_actions.h"
#include "state/actions/network_client_info_list_state_actions.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

namespace ClientList = NetworkClientInfoListStateActions;

// Returns a copy, so a loop over it can dispatch changes to the list without disturbing its own
// iteration. After a dispatch the copy is out of date, and whoever needs the change must take
// another.
std::vector<VeloraClientInfo> ClientListSnapshot() {
    return OrinRedux::State().NetworkClientInfoListState.NetworkClientInfos;
}

// The registry that has started, whose remembered addresses everyone asks for.
const NetworkClientManagement* running = nullptr;

bool IsRealAddress(std::string_view address) {
    return !StringExtensions::IsBlank(address) && address != NetworkConstants::EmptyIp;
}

}  // namespace

// Refuses a blank id and one with a semicolon or a control character. The bytes are compared as
// unsigned: the first byte of a UTF-8 'é' is 0xC3, which is 195 and passes, while as a signed char
// it would be -61 and count as less than a space.
bool IsUsableClientId(std::string_view clientId) {
    const auto isForbidden = [](unsigned char each) { return each == ';' || each < ' ' || each == 0x7F; };
    return !StringExtensions::IsBlank(clientId) && std::ranges::none_of(clientId, isForbidden);
}

NetworkClientManagement::~NetworkClientManagement() {
    // Only the registry in charge clears the pointer; if another has started since, that one
    // stays.
    if (running == this) running = nullptr;
}

void NetworkClientManagement::Startup() {
    ClearConnections();
    const auto clients = GetPersistedAutoConnectClients();
    rememberedAddresses.clear();
    newAddresses.clear();
    for (const auto& client : clients) {
        // A client stored with the placeholder address is still listed, but has no remembered
        // address until it earns one or is flagged anew at a real one.
        if (IsRealAddress(client.IpAddress)) rememberedAddresses.insert_or_assign(client.ClientId, client.IpAddress);
    }
    // Set once the addresses are loaded, since from here on PersistedAddressOf answers from them
    // and no longer from the preferences.
    running = this;
    std::string lines;
    for (const auto& client : clients) lines += Format("\n{0} @ {1}", client.ClientId, client.IpAddress);
    NetworkLog::Info("Clients known on startup ({0}):{1}", clients.size(), lines);
    OrinRedux::Dispatch(ClientList::SetClientInfoList(clients));
}

void NetworkClientManagement::AddOrUpdate(const DiscoveryRequest& request, float time) {
    OrinRedux::Dispatch(ClientList::AddOrUpdateClientByDiscovery(request, time));
}

// `referenceTime` must come from the same clock as the time given to AddOrUpdate, as the age is
// their difference. New addresses are followed first, because that concerns connected clients,
// which the loop below passes over. A flagged client is never removed for its age, only marked as
// no longer discovering.
void NetworkClientManagement::UpdateDiscoveryTimePassed(float referenceTime) {
    const auto clients = ClientListSnapshot();
    FollowNewAddresses(clients, referenceTime);
    for (const auto& client : clients) {
        if (client.ConnectionStatus == ConnectionStatus::Connected) continue;
        const float age = referenceTime - client.TimeLastDiscoveryRequest;
        const bool isDiscovering = age <= NetworkConstants::SecondsUntilClientDiscoveryInactive;
        if (age > NetworkConstants::SecondsToRemoveClientAfterLastDiscoveryRequest && !client.IsFlaggedForAutoConnect) {
            ForceRemoveClient(client.ClientId);
        } else if (isDiscovering != client.IsActivelyDiscovering) {
            // Dispatched only when the flag changes, not at every poll.
            OrinRedux::Dispatch(ClientList::SetClientActivelyDiscoveringFlag(client.ClientId, isDiscovering));
        }
    }
}

void NetworkClientManagement::AddConnectionToClient(const ClientIdentityMsg& identity,
                                                    const NetworkConnection& connection) {
    // Turned away before the map is touched, so the connection stays untracked and
    // RemoveConnectionToClient will return false for it.
    if (!IsUsableClientId(identity.ClientId)) {
        return NetworkLog::Error("Ignored the identity of '{0}'({1}): ClientId empty", connection.Address,
                                 connection.Id);
    }
    // The first identity binds the connection for good, as `try_emplace` leaves an existing entry
    // alone. If connection 7 came as 'a' and now says 'b', `knownId` is 'a' and the message is
    // ignored; if it says 'a' again, the record is refreshed.
    const std::string& knownId = connectionToClientMap.try_emplace(connection.Id, identity.ClientId).first->second;
    if (knownId != identity.ClientId) {
        return NetworkLog::Error("Ignored the identity '{0}' of '{1}'({2}), which is '{3}' already", identity.ClientId,
                                 connection.Address, connection.Id, knownId);
    }
    OrinRedux::Dispatch(ClientList::AddOrUpdateClientByIdentity(identity));
    OrinRedux::Dispatch(ClientList::SetClientConnectionState(identity.ClientId, ConnectionStatus::Connected));
    // Back at its remembered address, a headset takes its place in the lists again from whoever a flag change wrote.
    const auto remembered = rememberedAddresses.find(identity.ClientId);
    if (remembered != rememberedAddresses.end() && remembered->second == identity.IpAddress) {
        const auto ids = TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIds);
        const auto addresses = TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIps);
        const auto listed = std::ranges::find(ids, identity.ClientId);
        // The lengths are compared before the index found in one list is used in the other. The
        // preferences are written only if the listed address differs, not at every connect.
        if (listed != ids.end() && ids.size() == addresses.size() &&
            addresses[listed - ids.begin()] != identity.IpAddress) {
            PersistFlaggedClients(ClientListSnapshot());
        }
    }
}

// Returns whether the connection had identified itself, not whether its client is now
// disconnected.
bool NetworkClientManagement::RemoveConnectionToClient(const NetworkConnection& connection) {
    // Taken out before GetConnection is asked, which would otherwise find this same connection.
    // The extracted entry owns the id, so the reference to it below stays valid.
    const auto entry = connectionToClientMap.extract(connection.Id);
    if (entry.empty()) {
        // Every connection that ends before its identity says so, a stranger's among them.
        OutsideLog::Write(connection.Address, [&] {
            NetworkLog::Info("Tried to remove untracked connection '{0}'({1})", connection.Address, connection.Id);
        });
        return false;
    }
    const std::string& clientId = entry.mapped();
    // A headset may have reconnected before its old connection ended. With 4 and 9 both bound to
    // it, the end of 4 leaves 9, and the client stays connected with its state untouched.
    if (GetConnection(clientId)) return true;

    OrinRedux::Dispatch(ClientList::SetClientConnectionState(clientId, ConnectionStatus::Disconnected));
    OrinRedux::Dispatch(ClientList::SetClientFirmwareVersion(clientId, ""));
    OrinRedux::Dispatch(ClientList::SetClientFirmwareUpdateState(clientId, {FirmwareUpdateStatus::None, 0}));
    OrinRedux::Dispatch(ClientList::SetClientCalibrationPhase(clientId, CalibrationPhase::None));
    OrinRedux::Dispatch(HeadsetPosesStateActions::RemoveClientPose(clientId));
    ReturnToRememberedAddress(clientId);
    return true;
}

// Puts a flagged client's record back to its remembered address after a connection from elsewhere
// has ended. Nothing happens if the client is unflagged, unlisted or already there.
void NetworkClientManagement::ReturnToRememberedAddress(const std::string& clientId) {
    const auto remembered = rememberedAddresses.find(clientId);
    if (remembered == rememberedAddresses.end()) return;
    const auto clients = ClientListSnapshot();
    const auto client = std::ranges::find(clients, clientId, &VeloraClientInfo::ClientId);
    if (client == clients.end() || !client->IsFlaggedForAutoConnect || client->IpAddress == remembered->second) return;
    OrinRedux::Dispatch(ClientList::AddOrUpdateClientByIdentity({.ClientId = client->ClientId,
                                                                 .ClientName = client->ClientName,
                                                                 .IpAddress = remembered->second,
                                                                 .ClientVersion = client->ClientVersion}));
    // Needs a new snapshot: `clients` was taken before the dispatch and still holds the other
    // address.
    PersistFlaggedClients(ClientListSnapshot());
}

// The map is ordered by connection id, so the search from its end finds the highest one. With 3
// and 8 bound to 'a' and 5 to 'b', 'a' gives 8.
std::optional<ConnectionId> NetworkClientManagement::GetConnection(const std::string& clientId) const {
    const auto newest = std::find_if(connectionToClientMap.rbegin(), connectionToClientMap.rend(),
                                     [&](const auto& entry) { return entry.second == clientId; });
    return newest == connectionToClientMap.rend() ? std::nullopt : std::optional(newest->first);
}

// Forgets the bindings but does not close the connections; when one of them ends later, it counts
// as untracked.
void NetworkClientManagement::ForceRemoveClient(const std::string& clientId) {
    std::erase_if(connectionToClientMap, [&](const auto& entry) { return entry.second == clientId; });
    OrinRedux::Dispatch(ClientList::RemoveClient(clientId));
    OrinRedux::Dispatch(HeadsetPosesStateActions::RemoveClientPose(clientId));
}

void NetworkClientManagement::SetClientAutoConnectFlag(const std::string& clientId, bool flag) {
    OrinRedux::Dispatch(ClientList::SetClientAutoConnectFlag(clientId, flag));
    // Taken after the dispatch, so that the lists written below already follow the new flag.
    const auto clients = ClientListSnapshot();
    if (!flag) {
        rememberedAddresses.erase(clientId);
        newAddresses.erase(clientId);
    } else if (const auto client = std::ranges::find(clients, clientId, &VeloraClientInfo::ClientId);
               client != clients.end() && IsRealAddress(client->IpAddress)) {
        // An address already remembered is kept: flagging a client again while it is elsewhere
        // does not move it. Only FollowNewAddresses replaces it.
        rememberedAddresses.try_emplace(clientId, client->IpAddress);
    }
    PersistFlaggedClients(clients);
}

// True only for the remembered address of this id. A win also discards the time that a new address
// has gathered so far.
bool NetworkClientManagement::WinsClaim(const std::string& clientId, const std::string& address) {
    const auto remembered = rememberedAddresses.find(clientId);
    const bool wins = remembered != rememberedAddresses.end() && remembered->second == address;
    if (wins) newAddresses.erase(clientId);
    return wins;
}

// Lets a flagged client's new address replace the remembered one once the client has been
// connected there long enough. Time counts only between two successive calls that both see it
// there. Seen at 10 s and 12 s, it has held 2 s; away until 50 s and seen again at 53 s, it has 5
// s, as the gap is left out.
void NetworkClientManagement::FollowNewAddresses(const std::vector<VeloraClientInfo>& clients, float referenceTime) {
    std::erase_if(newAddresses, [&](const auto& entry) {
        return std::ranges::find(clients, entry.first, &VeloraClientInfo::ClientId) == clients.end();
    });
    bool isEarned = false;
    for (const VeloraClientInfo& client : clients) {
        const auto remembered = rememberedAddresses.find(client.ClientId);
        const bool isAtRemembered = remembered != rememberedAddresses.end() && client.IpAddress == remembered->second;
        // Both the record and the map must agree. What counts is that a connection is found, not
        // its number, so id 0 would do as well.
        const bool isConnected =
            client.ConnectionStatus == ConnectionStatus::Connected && GetConnection(client.ClientId);
        // Away, the list shows it at its remembered address again; the time it held at a new one still counts.
        if (!client.IsFlaggedForAutoConnect || (isAtRemembered && isConnected)) {
            newAddresses.erase(client.ClientId);
            continue;
        }
        if (!isConnected || isAtRemembered || !IsRealAddress(client.IpAddress)) {
            if (const auto away = newAddresses.find(client.ClientId); away != newAddresses.end())
                away->second.LastSeen.reset();
            continue;
        }
        NewAddress& held = newAddresses[client.ClientId];
        // Another address starts from zero. This also fills a newly created entry, whose empty
        // address cannot equal a real one.
        if (held.Address != client.IpAddress) held = {client.IpAddress};
        if (held.LastSeen) held.Held += Seconds(referenceTime - *held.LastSeen);
        held.LastSeen = referenceTime;
        if (held.Held < TimeToRememberNewAddress) continue;
        NetworkLog::Info("Remembered '{0}' at '{1}', where it has held its id for {2} s", client.ClientId,
                         client.IpAddress, std::lround(held.Held.count()));
        rememberedAddresses.insert_or_assign(client.ClientId, client.IpAddress);
        // `held` refers into this map and must not be used after this.
        newAddresses.erase(client.ClientId);
        isEarned = true;
    }
    if (isEarned) PersistFlaggedClients(clients);
}

// Takes its list by value, as it strikes out the unflagged clients and the caller's list must stay
// whole.
void NetworkClientManagement::PersistFlaggedClients(std::vector<VeloraClientInfo> clients) {
    std::erase_if(clients, [](const auto& client) { return !client.IsFlaggedForAutoConnect; });
    PersistAutoConnectClients(clients);
}

std::vector<VeloraClientInfo> NetworkClientManagement::GetPersistedAutoConnectClients() {
    const auto ids = TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIds);
    const auto addresses = TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIps);
    // With three ids and two addresses, nothing tells which id lost its address, so no pair can be
    // relied on and both lists are emptied.
    if (ids.size() != addresses.size()) {
        NetworkLog::Error(
            "Mismatching number of 'Auto-connect client ids' and 'Auto-connect client ips' (Tessel-persisted)");
        PersistAutoConnectClients({});
        NetworkLog::Warning("Wiping invalid config fields: client ids, ips and device ids");
        return {};
    }
    std::vector<VeloraClientInfo> clients;
    clients.reserve(ids.size());
    for (std::size_t index = 0; index < ids.size(); ++index) {
        clients.push_back(VeloraClientInfo::Create(ids[index], addresses[index], true));
    }
    return clients;
}

// Asks the running registry if there is one, and then its answer is final, even when it has none.
// The preferences may differ from it, since a flag change writes whatever address a client has at
// that moment.
std::optional<std::string> NetworkClientManagement::PersistedAddressOf(const std::string& clientId) {
    if (running != nullptr) {
        const auto remembered = running->rememberedAddresses.find(clientId);
        if (remembered == running->rememberedAddresses.end()) return std::nullopt;
        return remembered->second;
    }
    const auto ids = TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIds);
    const auto addresses = TesselWrapper::GetList(PreferenceKeyConstants::AutoConnectClientIps);
    const auto entry = std::ranges::find(ids, clientId);
    if (ids.size() != addresses.size() || entry == ids.end()) return std::nullopt;
    const std::string& address = addresses[entry - ids.begin()];
    if (!IsRealAddress(address)) return std::nullopt;
    return address;
}

// Both lists get one item per client in the same order, since reading pairs them by index. The
// placeholder written for a blank address is not taken for a real one when read back.
void NetworkClientManagement::PersistAutoConnectClients(const std::vector<VeloraClientInfo>& clients) {
    std::vector<std::string> ids;
    std::vector<std::string> addresses;
    for (const auto& client : clients) {
        ids.push_back(client.ClientId);
        // A blank item would not be read back, and lists of unequal length are wiped.
        addresses.emplace_back(StringExtensions::IsBlank(client.IpAddress) ? NetworkConstants::EmptyIp
                                                                           : std::string_view(client.IpAddress));
    }
    TesselWrapper::SetList(PreferenceKeyConstants::AutoConnectClientIds, ids);
    TesselWrapper::SetList(PreferenceKeyConstants::AutoConnectClientIps, addresses);
}

}  // namespace corvane
