/*
 * Builds the actions for the list of known headsets and applies them to the live list. Reduce
 * hands whole-list, discovery, identity and removal actions to their own branches and sends the
 * rest to UpdateClient, which finds the record by its id. Discovery and identity can add a record,
 * while UpdateClient and Remove need an existing one. Toasts are raised during the reduction, so
 * applying an action has effects outside the state. The list is marked as changed at the end even
 * if no record was touched.
 */
#include "state/actions/network_client_info_list_state_actions.h"

#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/text/format.h"
#include "model/notifications/i_toasts.h"

namespace corvane::NetworkClientInfoListStateActions {
namespace {

// Without a toast service the message is dropped, and the change to the list goes ahead
// regardless.
void ShowToast(ToastType type, std::string_view key, const VeloraClientInfo& client) {
    if (IToasts* toasts = ServiceLocator::TryGet<IToasts>(true))
        toasts->ShowToastLocalized(type, key, client.DisplayNumberText());
}

// Reads the status already stored in the record, so it must be called after the write. Statuses
// other than these two pass silently, and the former status is not considered, so setting
// Connected again announces it again.
void AnnounceConnection(const VeloraClientInfo& client) {
    if (client.ConnectionStatus == ConnectionStatus::Connected) {
        ShowToast(ToastType::Success, "Toasts/Network/ClientConnected", client);
    } else if (client.ConnectionStatus == ConnectionStatus::Disconnected) {
        ShowToast(ToastType::Info, "Toasts/Network/ClientDisconnected", client);
    }
}

// Gives back a pointer into the live list, or null after logging. The operation serves only to
// name the caller in the log, as in "NetworkClientInfoListStateActions.RemoveClient: ClientId '7'
// not found". Don't keep the pointer across an insertion or removal, which can move the records.
VeloraClientInfo* FindOrLog(NetworkClientInfoListState& list, const std::string& clientId, std::string_view operation) {
    VeloraClientInfo* client = list.GetClient(clientId);
    if (!client) {
        DebugConsole::LogError(
            LogScope::System,
            Format("NetworkClientInfoListStateActions.{0}: ClientId '{1}' not found", operation, clientId));
    }
    return client;
}

// A known headset is refreshed in place and without a toast, so repeated requests announce it just
// once. An unknown one is added if there is room and a record can be made from the request.
void ApplyDiscovery(NetworkClientInfoListState& list, const DiscoveryRequest& request, float time) {
    if (VeloraClientInfo* known = list.GetClient(request.ClientId)) {
        known->ClientName = request.ClientName;
        known->IpAddress = request.IpAddress;
        known->ClientVersion = request.BuildVersion;
        known->UpdateStatus = request.UpdateStatus;
        // A request without an error still overwrites the stored one, so the error always belongs
        // to the latest request.
        known->UpdateError = request.UpdateError.value_or("");
        // Once the headset has taken up the offer of an update, it is not made again.
        known->ShouldUpdate = known->ShouldUpdate && request.UpdateStatus == UpdateStatus::None;
        known->TimeLastDiscoveryRequest = time;
    } else if (list.NetworkClientInfos.size() >= NetworkClientInfoListState::MaxDiscoveredClients) {
        // The size counts all records, however they got into the list. A full list turns away new
        // ids here, but known ones are still refreshed above, and a headset can still enter
        // through ApplyIdentity.
        return;
    } else if (auto client = VeloraClientInfo::Create(request)) {
        // Must be set before the push, because the list receives a copy of this record.
        client->TimeLastDiscoveryRequest = time;
        list.NetworkClientInfos.push_back(*client);
        // The record was copied and not moved into the list, so it can still be read here.
        ShowToast(ToastType::Info, "Toasts/Network/ClientDiscovered", *client);
    }
}

// For a known id, name, address and version are replaced while the connection, battery and other
// fields stay. A new headset is added without a toast.
void ApplyIdentity(NetworkClientInfoListState& list, const ClientIdentityMsg& identity) {
    if (VeloraClientInfo* known = list.GetClient(identity.ClientId)) {
        known->ClientName = identity.ClientName;
        known->IpAddress = identity.IpAddress;
        known->ClientVersion = identity.ClientVersion;
    } else if (auto client = VeloraClientInfo::Create(identity)) {
        // Moving is fine here, as the local record is not used again.
        list.NetworkClientInfos.push_back(std::move(*client));
    }
}

void Remove(NetworkClientInfoListState& list, const std::string& clientId) {
    auto& clients = list.NetworkClientInfos;
    if (const VeloraClientInfo* client = FindOrLog(list, clientId, "RemoveClient")) {
        // Turns the pointer into an index: for the third record the difference is 2, so begin() +
        // 2 is erased. This relies on the pointer leading into this very vector. Later records
        // move down by one.
        clients.erase(clients.begin() + (client - clients.data()));
    }
}

void UpdateClient(NetworkClientInfoListState& list, ModType type, const VeloraClientInfo& given) {
    // Even for an unknown id: the action map has already told the former source to stop.
    if (type == ModType::SetClientVideoStreamingFlag && given.IsVideoStreamingSource) {
        // Clearing before setting keeps a single source: if A streams and the action names B, A
        // loses the flag here and B gains it in the switch below. An action that switches the flag
        // off skips this loop and touches just its own headset.
        for (VeloraClientInfo& other : list.NetworkClientInfos) other.IsVideoStreamingSource = false;
    }

    VeloraClientInfo* client = FindOrLog(list, given.ClientId, "CheckedGetClient");
    // Reduce still marks the list after this return, which matters when the loop above has already
    // cleared a flag.
    if (!client) return;
    switch (type) {
        case ModType::SetClientConnectionState:
            client->ConnectionStatus = given.ConnectionStatus;
            // Passes the live record and not the payload, which holds just the id and the new
            // status.
            AnnounceConnection(*client);
            break;
        case ModType::SetClientAssetSyncStatus: client->AssetSyncStatus = given.AssetSyncStatus; break;
        case ModType::SetClientAssetSyncProgress: client->AssetSyncProgress = given.AssetSyncProgress; break;
        case ModType::SetClientActivelyDiscoveringFlag:
            client->IsActivelyDiscovering = given.IsActivelyDiscovering;
            break;
        case ModType::SetClientAutoConnectFlag: client->IsFlaggedForAutoConnect = given.IsFlaggedForAutoConnect; break;
        case ModType::SetClientVideoStreamingFlag: client->IsVideoStreamingSource = given.IsVideoStreamingSource; break;
        case ModType::SetClientBatteryData:
            client->BatteryLevel = given.BatteryLevel;
            client->IsBatteryCharging = given.IsBatteryCharging;
            break;
        case ModType::SetClientFloorHeight: client->FloorHeight = given.FloorHeight; break;
        case ModType::SetClientUpdateFlag: client->ShouldUpdate = given.ShouldUpdate; break;
        case ModType::SetClientFirmwareVersion: client->FirmwareVersion = given.FirmwareVersion; break;
        case ModType::SetClientFirmwareUpdateState: client->FirmwareUpdateState = given.FirmwareUpdateState; break;
        case ModType::SetClientCalibrationPhase: client->CalibrationPhase = given.CalibrationPhase; break;
        // The kinds that Reduce handles itself don't get here. A kind without a case of its own
        // would leave the record as it is.
        default: break;
    }
}

}  // namespace

// The list travels in its own field, and the payload stays at its defaults.
Action SetClientInfoList(const std::vector<VeloraClientInfo>& list) {
    return {.Type = ModType::SetClientList, .NetworkClientInfoList = list};
}

// The time rides in the payload next to the request, and Reduce reads it from there. The payload's
// id stays unset; the record is looked up by the id in the request.
Action AddOrUpdateClientByDiscovery(const DiscoveryRequest& request, float timeDiscoveryRequest) {
    return {.Type = ModType::AddOrUpdateClientByDiscovery,
            .Payload = {.TimeLastDiscoveryRequest = timeDiscoveryRequest},
            .DiscoveryRequest = request};
}

Action AddOrUpdateClientByIdentity(const ClientIdentityMsg& identity) {
    return {.Type = ModType::AddOrUpdateClientByIdentity, .ClientIdentityMsg = identity};
}

Action SetClientConnectionState(const std::string& clientId, ConnectionStatus status) {
    return {ModType::SetClientConnectionState, {.ClientId = clientId, .ConnectionStatus = status}};
}

Action SetClientAssetSyncStatus(const std::string& clientId, AssetSyncStatus status) {
    return {ModType::SetClientAssetSyncStatus, {.ClientId = clientId, .AssetSyncStatus = status}};
}

Action SetClientAssetSyncProgress(const std::string& clientId, float progress) {
    return {ModType::SetClientAssetSyncProgress, {.ClientId = clientId, .AssetSyncProgress = progress}};
}

Action SetClientActivelyDiscoveringFlag(const std::string& clientId, bool flag) {
    return {ModType::SetClientActivelyDiscoveringFlag, {.ClientId = clientId, .IsActivelyDiscovering = flag}};
}

Action SetClientAutoConnectFlag(const std::string& clientId, bool flag) {
    return {ModType::SetClientAutoConnectFlag, {.ClientId = clientId, .IsFlaggedForAutoConnect = flag}};
}

Action SetClientVideoStreamingFlag(const std::string& clientId, bool flag) {
    return {ModType::SetClientVideoStreamingFlag, {.ClientId = clientId, .IsVideoStreamingSource = flag}};
}

// Level and charging flag are sent together, so a caller has to know both; the reducer overwrites
// both.
Action SetClientBatteryData(const std::string& clientId, int level, bool isCharging) {
    return {ModType::SetClientBatteryData,
            {.ClientId = clientId, .BatteryLevel = level, .IsBatteryCharging = isCharging}};
}

Action SetClientFloorHeight(const std::string& clientId, float metres) {
    return {ModType::SetClientFloorHeight, {.ClientId = clientId, .FloorHeight = metres}};
}

Action SetClientUpdateFlag(const std::string& clientId, bool flag) {
    return {ModType::SetClientUpdateFlag, {.ClientId = clientId, .ShouldUpdate = flag}};
}

Action SetClientFirmwareVersion(const std::string& clientId, const std::string& version) {
    return {ModType::SetClientFirmwareVersion, {.ClientId = clientId, .FirmwareVersion = version}};
}

Action SetClientFirmwareUpdateState(const std::string& clientId, FirmwareUpdateState state) {
    return {ModType::SetClientFirmwareUpdateState, {.ClientId = clientId, .FirmwareUpdateState = state}};
}

Action SetClientCalibrationPhase(const std::string& clientId, CalibrationPhase phase) {
    return {ModType::SetClientCalibrationPhase, {.ClientId = clientId, .CalibrationPhase = phase}};
}

Action RemoveClient(const std::string& clientId) {
    return {ModType::RemoveClient, {.ClientId = clientId}};
}

void Reduce(VeloraState& state, const Action& action) {
    NetworkClientInfoListState& live = state.NetworkClientInfoListState;
    const VeloraClientInfo& given = action.Payload;
    switch (action.Type) {
        // Drops all former records, without toasts and without applying the limit on discovered
        // clients.
        case ModType::SetClientList: live.NetworkClientInfos = action.NetworkClientInfoList; break;
        case ModType::AddOrUpdateClientByDiscovery:
            ApplyDiscovery(live, action.DiscoveryRequest, given.TimeLastDiscoveryRequest);
            break;
        case ModType::AddOrUpdateClientByIdentity: ApplyIdentity(live, action.ClientIdentityMsg); break;
        case ModType::RemoveClient: Remove(live, given.ClientId); break;
        // Takes all kinds that change one headset by id. A new one of that sort needs a case in
        // UpdateClient and none here.
        default: UpdateClient(live, action.Type, given); break;
    }
    state.MarkChanged(live);
}

}  // namespace corvane::NetworkClientInfoListStateActions
