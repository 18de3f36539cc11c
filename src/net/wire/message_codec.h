// Turns a message into one packet and back: a 16-bit id, then the body.
#pragma once

#include <algorithm>
#include <span>
#include <variant>

#include "net/wire/wire_format.h"
#include "net/wire/wire_size.h"
#include "state/network/messages.h"

namespace corvane {

template <class First, class Second>
struct JoinedVariant;

template <class... First, class... Second>
struct JoinedVariant<std::variant<First...>, std::variant<Second...>> {
    using Type = std::variant<First..., Second...>;
};

// The catalogue. A message's id is its position here, counted from 1: the state messages in the order of
// VeloraStateMsg, then the others. New messages go at the end. A new shared sub-state moves the ids of all the messages
// after its own, which is safe because a headset joins only a tablet of its own version.
using AnyMsg = JoinedVariant<
    AnyStateMsg,
    std::variant<SetVehicleExteriorColorRequestMsg, SetClientBatteryDataRequestMsg, SetClientPoseRequestMsg,
                 SetClientAssetSyncStateMsg, SetClientAssetSyncProgressMsg, SetTriggerDurationRequestMsg,
                 SetTriggerActiveRequestMsg, ConnectionControlMsg, HeadsetCastControlMsg, ServerDateTimeMsg,
                 HeadsetCalibrateSpace, AssetControlMsg, StartFirmwareUpdate, ClientIdentityMsg, ClientLogMsg,
                 HeadsetCalibrationStateMsg, FirmwareVersionMsg, FirmwareUpdateStateMsg>>::Type;

// Widens one of the marked kinds of message.
template <class... Messages>
AnyMsg ToAnyMsg(const std::variant<Messages...>& message) {
    return std::visit([](const auto& each) { return AnyMsg(each); }, message);
}

int MessageId(const AnyMsg& message);

inline constexpr std::size_t MessageIdBytes = 2;

// The largest packet that any of the messages makes.
template <class... Messages>
constexpr std::size_t LargestPacket(std::type_identity<std::variant<Messages...>> = {}) {
    return MessageIdBytes + std::max({WireFormat::LargestEncoding<Messages>()...});
}

// Both throw WireError; decoding throws UnknownMemberError for a number that an acted-on enumeration has no member for.
WireBytes EncodeMessage(const AnyMsg& message);
AnyMsg DecodeMessage(std::span<const std::uint8_t> packet);

}  // namespace corvane
