// Turns a message into one packet and back: a 16-bit id, then the body.
#pragma once

#include <span>
#include <variant>

#include "net/wire/wire_format.h"
#include "state/network/messages.h"

namespace corvane {

// The catalogue. A message's id is its position here, counted from 1, so new messages go at the end.
using AnyMsg =
    std::variant<VeloraStateMsg, AssetHostStateUpdateMsg, DomainStateUpdateMsg, AudioStateUpdateMsg,
                 HeadsetStateUpdateMsg, VehicleStateUpdateMsg, EnvironmentStateUpdateMsg, LocalizationStateUpdateMsg,
                 TriggerStateUpdateMsg, SetVehicleExteriorColorRequestMsg, SetClientBatteryDataRequestMsg,
                 SetClientPoseRequestMsg, SetClientAssetSyncStateMsg, SetClientAssetSyncProgressMsg,
                 SetTriggerDurationRequestMsg, SetTriggerActiveRequestMsg, ConnectionControlMsg, HeadsetCastControlMsg,
                 ServerDateTimeMsg, HeadsetCalibrateSpace, AssetControlMsg, StartFirmwareUpdate, ClientIdentityMsg,
                 ClientLogMsg, HeadsetCalibrationStateMsg, FirmwareVersionMsg, FirmwareUpdateStateMsg>;

// Widens one of the marked kinds of message.
template <class... Messages>
AnyMsg ToAnyMsg(const std::variant<Messages...>& message) {
    return std::visit([](const auto& each) { return AnyMsg(each); }, message);
}

int MessageId(const AnyMsg& message);

// Both throw WireError; decoding throws UnknownMemberError for a number that an acted-on enumeration has no member for.
WireBytes EncodeMessage(const AnyMsg& message);
AnyMsg DecodeMessage(std::span<const std::uint8_t> packet);

}  // namespace corvane
