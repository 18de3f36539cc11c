// Changes to the list of known headsets. The reducer tells the operator when one appears, connects or disconnects,
// and keeps at most one of them as the source of a video stream.
#pragma once

#include "state/actions/state_action.h"
#include "state/network/discovery_records.h"
#include "state/network/messages.h"

namespace corvane::NetworkClientInfoListStateActions {

enum class ModType {
    SetClientList,
    AddOrUpdateClientByDiscovery,
    AddOrUpdateClientByIdentity,
    SetClientConnectionState,
    SetClientAssetSyncStatus,
    SetClientAssetSyncProgress,
    SetClientActivelyDiscoveringFlag,
    SetClientAutoConnectFlag,
    SetClientVideoStreamingFlag,
    SetClientBatteryData,
    SetClientFloorHeight,
    SetClientUpdateFlag,
    SetClientFirmwareVersion,
    SetClientFirmwareUpdateState,
    SetClientCalibrationPhase,
    RemoveClient
};

struct Action {
    ModType Type;
    VeloraClientInfo Payload;  // The headset's id, and the fields that the modification is about.
    std::vector<VeloraClientInfo> NetworkClientInfoList;
    corvane::DiscoveryRequest DiscoveryRequest;
    corvane::ClientIdentityMsg ClientIdentityMsg;
};

Action SetClientInfoList(const std::vector<VeloraClientInfo>& list);
Action AddOrUpdateClientByDiscovery(const DiscoveryRequest& request, float timeDiscoveryRequest);
Action AddOrUpdateClientByIdentity(const ClientIdentityMsg& identity);

// For an unknown id, the reducer logs an error and changes no record.
Action SetClientConnectionState(const std::string& clientId, ConnectionStatus status);
Action SetClientAssetSyncStatus(const std::string& clientId, AssetSyncStatus status);
Action SetClientAssetSyncProgress(const std::string& clientId, float progress);
Action SetClientActivelyDiscoveringFlag(const std::string& clientId, bool flag);
Action SetClientAutoConnectFlag(const std::string& clientId, bool flag);
Action SetClientVideoStreamingFlag(const std::string& clientId, bool flag);
Action SetClientBatteryData(const std::string& clientId, int level, bool isCharging);
Action SetClientFloorHeight(const std::string& clientId, float metres);
Action SetClientUpdateFlag(const std::string& clientId, bool flag);
Action SetClientFirmwareVersion(const std::string& clientId, const std::string& version);
Action SetClientFirmwareUpdateState(const std::string& clientId, FirmwareUpdateState state);
Action SetClientCalibrationPhase(const std::string& clientId, CalibrationPhase phase);
Action RemoveClient(const std::string& clientId);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::NetworkClientInfoListStateActions
