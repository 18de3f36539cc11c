/*
 * Gives each message a name and, for some, a line with its fields. The names stand in one list in
 * the order of the catalogue, so a message's variant index picks its name directly. MessageText
 * asks OwnText for the fields first and falls back to that list when it gets nothing. Both lookups
 * therefore depend on the list having the same order as AnyMsg.
 */
#include "net/wire/message_text.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/format.h"

namespace corvane {
namespace {

// The state messages come first in the catalogue; each update is named after its sub-state.
template <class... SharedStates>
struct StateMsgNames {
    // The whole state takes index 0, and the pack then adds one name for each shared sub-state, so
    // a new sub-state needs no edit here.
    static std::vector<std::string> Get() {
        return {"VeloraStateMsg", std::string(SharedStates::Name) + "UpdateMsg" ...};
    }
};

// The others, in the order of the catalogue.
constexpr std::array OtherNames{"SetVehicleExteriorColorRequestMsg",
                                "SetClientBatteryDataRequestMsg",
                                "SetClientPoseRequestMsg",
                                "SetClientAssetSyncStateMsg",
                                "SetClientAssetSyncProgressMsg",
                                "SetTriggerDurationRequestMsg",
                                "SetTriggerActiveRequestMsg",
                                "ConnectionControlMsg",
                                "HeadsetCastControlMsg",
                                "ServerDateTimeMsg",
                                "HeadsetCalibrateSpace",
                                "AssetControlMsg",
                                "StartFirmwareUpdate",
                                "ClientIdentityMsg",
                                "ClientLogMsg",
                                "HeadsetCalibrationStateMsg",
                                "FirmwareVersionMsg",
                                "FirmwareUpdateStateMsg"};
// Stops the build when a message joins the catalogue without a name here, or a name without a
// message. It compares only the counts, so the order of the names has to be kept by hand.
static_assert(std::variant_size_v<AnyStateMsg> + OtherNames.size() == std::variant_size_v<AnyMsg>);

// Built on the first call and never changed afterwards, which keeps the views that MessageName
// returns valid until the program ends.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = OfSharedStates<StateMsgNames>::Get();
        all.insert(all.end(), OtherNames.begin(), OtherNames.end());
        return all;
    }();
    return names;
}

// The visitor behind MessageText. An empty optional, unlike an empty text, says that the message
// has no text of its own.
struct OwnText {
    using Text = std::optional<std::string>;

    Text operator()(const ConnectionControlMsg& message) const {
        return Format("ConnectionCmd: {0}, BonjourText: {1}", message.ConnectionCmd, message.BonjourText);
    }
    Text operator()(const HeadsetCastControlMsg& message) const {
        return Format("CastControlCmd: {0}", message.CastControlCmd);
    }
    Text operator()(const AssetControlMsg& message) const {
        return Format("AssetControlCmd: {0}", message.AssetControlCmd);
    }
    Text operator()(const ServerDateTimeMsg& message) const { return Format("DateTime: {0:s}", message.DateTime); }
    Text operator()(const SetClientAssetSyncStateMsg& message) const {
        return Format("ClientId: {0}, Status: {1}", message.ClientId, message.Status);
    }
    Text operator()(const SetClientAssetSyncProgressMsg& message) const {
        return Format("ClientId: {0}, Progress: {1}", message.ClientId, message.Progress);
    }
    Text operator()(const SetClientPoseRequestMsg& message) const {
        return Format("ClientId: {0}, Position: ({1:F2}, {2:F2}, {3:F2}), Rotation: {4}", message.ClientId,
                      message.Position.x, message.Position.y, message.Position.z, message.Rotation);
    }
    Text operator()(const ClientIdentityMsg& message) const {
        return Format("ClientId: {0}, ClientName: {1}, IpAddress: {2}, ClientVersion: {3}, ActiveDomain: {4}",
                      message.ClientId, message.ClientName, message.IpAddress, message.ClientVersion,
                      message.ActiveDomain);
    }
    // Overload resolution prefers the exact, non-template overloads above, so this one takes only
    // the messages they leave. A new message compiles without an overload and is logged by its
    // name.
    Text operator()(const auto&) const { return std::nullopt; }
};

}  // namespace

// The index counts from 0, one less than the message's id on the wire.
std::string_view MessageName(const AnyMsg& message) {
    return Names()[message.index()];
}

std::string MessageText(const AnyMsg& message) {
    return std::visit(OwnText(), message).value_or(Names()[message.index()]);
}

}  // namespace corvane
