// One headset as the tablet knows it.
#pragma once

#include <optional>
#include <string>

#include "model/content/content_status.h"
#include "model/headset/calibration.h"
#include "model/headset/connection_status.h"
#include "model/headset/update_status.h"

namespace corvane {

struct ClientIdentityMsg;
struct DiscoveryRequest;

struct VeloraClientInfo {
    std::string ClientId;
    std::string ClientName;
    std::string IpAddress;
    std::string ClientVersion;
    int BatteryLevel = -1;  // Percent; -1 until reported.
    bool IsBatteryCharging = false;
    float FloorHeight = -1;                // Metres; -1 until reported.
    bool IsFlaggedForAutoConnect = false;  // The operator wants this headset connected.
    bool IsActivelyDiscovering = false;
    bool IsVideoStreamingSource = false;
    corvane::ConnectionStatus ConnectionStatus = ConnectionStatus::Disconnected;
    bool ShouldUpdate = false;
    corvane::UpdateStatus UpdateStatus = UpdateStatus::None;
    std::string UpdateError;
    float TimeLastDiscoveryRequest = 0;  // Seconds of application time.
    corvane::AssetSyncStatus AssetSyncStatus = AssetSyncStatus::None;
    float AssetSyncProgress = 0;
    std::string FirmwareVersion;
    corvane::FirmwareUpdateState FirmwareUpdateState;
    corvane::CalibrationPhase CalibrationPhase = CalibrationPhase::Scanning;

    // These two log an error and give nothing when the id is blank.
    static std::optional<VeloraClientInfo> Create(const DiscoveryRequest& request);
    static std::optional<VeloraClientInfo> Create(const ClientIdentityMsg& identity);
    static VeloraClientInfo Create(std::string clientId, std::string ipAddress, bool isFlaggedForAutoConnect);

    // For the address 192.168.1.23: "23", "#23" and "Headset #23".
    std::string DisplayNumber() const;
    std::string DisplayNumberText() const;
    std::string DisplayName() const;

    // Leaves out the time of the last discovery request, which changes every few seconds and is never shown.
    bool operator==(const VeloraClientInfo& other) const;

    std::string ToString() const;
};

}  // namespace corvane
