/*
 * Builds client records from the different sources a headset becomes known by, compares them and
 * names them for display. Records made from network messages pass through UnlessNameless, which
 * drops those without an id, since the id is what the client list is searched by. Equality is
 * split between ExactFields and a tolerant comparison of the fractional values.
 */
#include "state/velora_client_info.h"

#include "core/logging/debug_console.h"
#include "core/utilities/string_extensions.h"
#include "engine/math/math.h"
#include "engine/text/format.h"
#include "state/network/discovery_records.h"
#include "state/network/messages.h"

namespace corvane {

namespace {

// Takes the record by value, so that it can be moved into the result. A blank id is logged and
// gives nullopt, which callers must check for.
std::optional<VeloraClientInfo> UnlessNameless(VeloraClientInfo client) {
    if (!StringExtensions::IsBlank(client.ClientId)) return client;
    DebugConsole::LogError(LogScope::Networking, "Failed to create ManagedClientConnection: ClientId empty");
    return std::nullopt;
}

// The fields that have to match exactly, as references into the client, so the tuple must not
// outlive it. A new field belongs either here or among the approximate ones in operator==;
// otherwise two records that differ in it count as equal.
auto ExactFields(const VeloraClientInfo& client) {
    return std::tie(client.ClientId, client.ClientName, client.IpAddress, client.ClientVersion, client.BatteryLevel,
                    client.IsBatteryCharging, client.IsFlaggedForAutoConnect, client.IsActivelyDiscovering,
                    client.IsVideoStreamingSource, client.ConnectionStatus, client.ShouldUpdate, client.UpdateStatus,
                    client.UpdateError, client.AssetSyncStatus, client.FirmwareVersion,
                    client.FirmwareUpdateState.UpdateStatus, client.CalibrationPhase);
}

}  // namespace

std::optional<VeloraClientInfo> VeloraClientInfo::Create(const DiscoveryRequest& request) {
    // Designated initializers must follow the order of declaration, and the fields not named keep
    // their defaults. Only this source marks the client as discovering, because the request itself
    // is the evidence.
    return UnlessNameless({.ClientId = request.ClientId,
                           .ClientName = request.ClientName,
                           .IpAddress = request.IpAddress,
                           .ClientVersion = request.BuildVersion,
                           .IsActivelyDiscovering = true,
                           .UpdateStatus = request.UpdateStatus});
}

std::optional<VeloraClientInfo> VeloraClientInfo::Create(const ClientIdentityMsg& identity) {
    return UnlessNameless({.ClientId = identity.ClientId,
                           .ClientName = identity.ClientName,
                           .IpAddress = identity.IpAddress,
                           .ClientVersion = identity.ClientVersion});
}

// Takes the id as given, without the blank check, and therefore returns a plain record instead of
// an optional.
VeloraClientInfo VeloraClientInfo::Create(std::string clientId, std::string ipAddress, bool isFlaggedForAutoConnect) {
    return {.ClientId = std::move(clientId),
            .IpAddress = std::move(ipAddress),
            .IsFlaggedForAutoConnect = isFlaggedForAutoConnect};
}

// An address that ends in ".17" gives "17", from which the methods below make "#17" and "Headset
// #17".
std::string VeloraClientInfo::DisplayNumber() const {
    return StringExtensions::LastFromSplit(IpAddress, ".");
}

std::string VeloraClientInfo::DisplayNumberText() const {
    return "#" + DisplayNumber();
}

std::string VeloraClientInfo::DisplayName() const {
    return "Headset " + DisplayNumberText();
}

// Heights and progress values are compared with a tolerance, so rounding noise does not make two
// records differ. For that reason equality does not carry over: a may equal b and b equal c while
// a and c differ.
bool VeloraClientInfo::operator==(const VeloraClientInfo& other) const {
    return ExactFields(*this) == ExactFields(other) && Approximately(FloorHeight, other.FloorHeight) &&
           Approximately(AssetSyncProgress, other.AssetSyncProgress) &&
           Approximately(FirmwareUpdateState.Progress, other.FirmwareUpdateState.Progress);
}

// The display name is worked out from the address on each call, not stored, so it follows a change
// of address.
std::string VeloraClientInfo::ToString() const {
    return Format(
        "ClientId: {0}, ClientName: {1}, DisplayName: {2}, IpAddress: {3}, ClientVersion: {4}, BatteryLevel: {5}, "
        "IsBatteryCharging: {6}, FloorHeight: {7}, IsFlaggedForAutoConnect: {8}, IsActivelyDiscovering: {9}, "
        "IsVideoStreamingSource: {10}, ConnectionStatus: {11}, AssetSyncStatus: {12}, AssetSyncProgress: {13}, "
        "ShouldUpdate: {14}, UpdateStatus: {15}, FirmwareVersion: {16}, FirmwareUpdateState: {17}, "
        "CalibrationPhase: {18}",
        ClientId, ClientName, DisplayName(), IpAddress, ClientVersion, BatteryLevel, IsBatteryCharging, FloorHeight,
        IsFlaggedForAutoConnect, IsActivelyDiscovering, IsVideoStreamingSource, ConnectionStatus, AssetSyncStatus,
        AssetSyncProgress, ShouldUpdate, UpdateStatus, FirmwareVersion, FirmwareUpdateState, CalibrationPhase);
}

}  // namespace corvane
