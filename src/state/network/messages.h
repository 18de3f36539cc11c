// The messages of the show protocol. A message's marker tells its direction and the one way to send it.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/geometry/pose3d.h"
#include "core/logging/log_entry.h"
#include "engine/text/enum_names.h"
#include "engine/time/date_time.h"
#include "model/headset/calibration.h"
#include "model/headset/update_status.h"
#include "state/sub_states/shared_states.h"

namespace corvane {

struct StateMsg {};          // Shared state, from the tablet to the headsets.
struct RequestMsg {};        // A headset asks for a change of the state.
struct ActionMsg {};         // The tablet commands one headset, or all.
struct CommunicationMsg {};  // A headset reports.

// The whole shared state, which a headset gets when it connects. Its fields are the one list of the sub-states that
// the tablet shares: they stand on the wire in this order, the catalogue numbers their update messages in it, and all
// that handles each shared sub-state is made from it. A new shared sub-state is one more field here.
struct VeloraStateMsg : StateMsg {
    std::optional<corvane::AssetHostState> AssetHostState;
    std::optional<corvane::DomainState> DomainState;
    std::optional<corvane::AudioState> AudioState;
    std::optional<corvane::HeadsetState> HeadsetState;
    std::optional<corvane::VehicleState> VehicleState;
    std::optional<corvane::EnvironmentState> EnvironmentState;
    std::optional<corvane::LocalizationState> LocalizationState;
    std::optional<corvane::TriggerState> TriggerState;

    static auto Fields(auto& self) {
        return std::tie(self.AssetHostState, self.DomainState, self.AudioState, self.HeadsetState, self.VehicleState,
                        self.EnvironmentState, self.LocalizationState, self.TriggerState);
    }
};

template <class SharedState>
struct StateUpdateMsg : StateMsg {
    std::optional<SharedState> State;

    static auto Fields(auto& self) { return std::tie(self.State); }
};

// Each update by its own name. Nothing needs one for a new sub-state: StateUpdateMsg serves all.
using AssetHostStateUpdateMsg = StateUpdateMsg<AssetHostState>;
using DomainStateUpdateMsg = StateUpdateMsg<DomainState>;
using AudioStateUpdateMsg = StateUpdateMsg<AudioState>;
using HeadsetStateUpdateMsg = StateUpdateMsg<HeadsetState>;
using VehicleStateUpdateMsg = StateUpdateMsg<VehicleState>;
using EnvironmentStateUpdateMsg = StateUpdateMsg<EnvironmentState>;
using LocalizationStateUpdateMsg = StateUpdateMsg<LocalizationState>;
using TriggerStateUpdateMsg = StateUpdateMsg<TriggerState>;

template <template <class...> class Template, class Fields>
struct OverSharedStates;

template <template <class...> class Template, class... SharedStates>
struct OverSharedStates<Template, std::tuple<std::optional<SharedStates>&...>> {
    using Type = Template<SharedStates...>;
};

// Template<AssetHostState, DomainState, …>: the template over the shared sub-states, in the order of VeloraStateMsg.
template <template <class...> class Template>
using OfSharedStates =
    typename OverSharedStates<Template, decltype(VeloraStateMsg::Fields(std::declval<VeloraStateMsg&>()))>::Type;

template <class... SharedStates>
struct SharedStateSet {
    template <class Sub>
    static constexpr bool Holds = (std::is_same_v<Sub, SharedStates> || ...);
};

template <class Sub>
constexpr bool IsSharedState = OfSharedStates<SharedStateSet>::Holds<Sub>;

template <class... SharedStates>
using StateMsgVariant = std::variant<VeloraStateMsg, StateUpdateMsg<SharedStates>...>;

struct SetVehicleExteriorColorRequestMsg : RequestMsg {
    NullableString ColorId;

    static auto Fields(auto& self) { return std::tie(self.ColorId); }
};

struct SetClientBatteryDataRequestMsg : RequestMsg {
    std::string ClientId;
    int BatteryLevel = 0;
    bool IsCharging = false;

    static auto Fields(auto& self) { return std::tie(self.ClientId, self.BatteryLevel, self.IsCharging); }
};

struct SetClientPoseRequestMsg : RequestMsg {
    std::string ClientId;
    Vector3 Position{0};
    SerializableQuaternion Rotation;

    static auto Fields(auto& self) { return std::tie(self.ClientId, self.Position, self.Rotation); }
};

struct SetClientAssetSyncStateMsg : RequestMsg {
    std::string ClientId;
    AssetSyncStatus Status = AssetSyncStatus::None;

    static auto Fields(auto& self) { return std::tie(self.ClientId, self.Status); }
};

struct SetClientAssetSyncProgressMsg : RequestMsg {
    std::string ClientId;
    float Progress = 0;

    static auto Fields(auto& self) { return std::tie(self.ClientId, self.Progress); }
};

struct SetTriggerDurationRequestMsg : RequestMsg {
    NullableString Id;
    float Duration = 0;

    static auto Fields(auto& self) { return std::tie(self.Id, self.Duration); }
};

struct SetTriggerActiveRequestMsg : RequestMsg {
    NullableString Id;
    bool Active = false;

    static auto Fields(auto& self) { return std::tie(self.Id, self.Active); }
};

enum class ConnectionCmd { Maintain, Identify, Disconnect };
CORVANE_ENUM_NAMES(ConnectionCmd, Maintain, Identify, Disconnect)
enum class CastControlCmd { None, Start, Stop };
CORVANE_ENUM_NAMES(CastControlCmd, None, Start, Stop)
enum class AssetControlCmd { ForceResyncAssets };
CORVANE_ENUM_NAMES(AssetControlCmd, ForceResyncAssets)

struct ConnectionControlMsg : ActionMsg {
    corvane::ConnectionCmd ConnectionCmd = ConnectionCmd::Maintain;
    std::string BonjourText;

    static auto Fields(auto& self) { return std::tie(self.ConnectionCmd, self.BonjourText); }
};

struct HeadsetCastControlMsg : ActionMsg {
    corvane::CastControlCmd CastControlCmd = CastControlCmd::None;

    static auto Fields(auto& self) { return std::tie(self.CastControlCmd); }
};

struct ServerDateTimeMsg : ActionMsg {
    corvane::DateTime DateTime;

    static auto Fields(auto& self) { return std::tie(self.DateTime); }
};

struct HeadsetCalibrateSpace : ActionMsg {
    float FloorHeight = 0;

    static auto Fields(auto& self) { return std::tie(self.FloorHeight); }
};

struct AssetControlMsg : ActionMsg {
    corvane::AssetControlCmd AssetControlCmd = AssetControlCmd::ForceResyncAssets;

    static auto Fields(auto& self) { return std::tie(self.AssetControlCmd); }
};

struct StartFirmwareUpdate : ActionMsg {
    static auto Fields(auto&) { return std::tie(); }
};

// Has no marker: it is only ever the answer to the tablet's greeting.
struct ClientIdentityMsg {
    std::string ClientId;
    std::string ClientName;
    std::string IpAddress;
    std::string ClientVersion;
    std::string ActiveDomain;

    static auto Fields(auto& self) {
        return std::tie(self.ClientId, self.ClientName, self.IpAddress, self.ClientVersion, self.ActiveDomain);
    }
};

struct ClientLogMsg : CommunicationMsg {
    std::string ClientId;
    std::optional<corvane::LogEntry> LogEntry;

    static auto Fields(auto& self) { return std::tie(self.ClientId, self.LogEntry); }
};

struct HeadsetCalibrationStateMsg : CommunicationMsg {
    std::string ClientId;
    CalibrationPhase Phase = CalibrationPhase::Scanning;

    static auto Fields(auto& self) { return std::tie(self.ClientId, self.Phase); }
};

struct FirmwareVersionMsg : CommunicationMsg {
    std::string ClientId;
    std::string Version;

    static auto Fields(auto& self) { return std::tie(self.ClientId, self.Version); }
};

struct FirmwareUpdateStateMsg : CommunicationMsg {
    std::string ClientId;
    FirmwareUpdateState State;

    static auto Fields(auto& self) { return std::tie(self.ClientId, self.State); }
};

using AnyStateMsg = OfSharedStates<StateMsgVariant>;
using AnyRequestMsg = std::variant<SetVehicleExteriorColorRequestMsg, SetClientBatteryDataRequestMsg,
                                   SetClientPoseRequestMsg, SetClientAssetSyncStateMsg, SetClientAssetSyncProgressMsg,
                                   SetTriggerDurationRequestMsg, SetTriggerActiveRequestMsg>;
using AnyActionMsg = std::variant<ConnectionControlMsg, HeadsetCastControlMsg, ServerDateTimeMsg, HeadsetCalibrateSpace,
                                  AssetControlMsg, StartFirmwareUpdate>;
using AnyCommunicationMsg =
    std::variant<ClientLogMsg, HeadsetCalibrationStateMsg, FirmwareVersionMsg, FirmwareUpdateStateMsg>;

}  // namespace corvane
