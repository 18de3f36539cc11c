#include "net/client/state_update_handler.h"

#include "net/network_log.h"
#include "net/wire/message_text.h"
#include "state/actions/asset_host_state_actions.h"
#include "state/actions/audio_state_actions.h"
#include "state/actions/domain_state_actions.h"
#include "state/actions/environment_state_actions.h"
#include "state/actions/headset_state_actions.h"
#include "state/actions/localization_state_actions.h"
#include "state/actions/trigger_state_actions.h"
#include "state/actions/vehicle_state_actions.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

auto ToAction(const AssetHostState& state) {
    return AssetHostStateActions::SetState(state);
}
auto ToAction(const DomainState& state) {
    return DomainStateActions::SetDomains(state.ActiveDomainIds);
}
auto ToAction(const AudioState& state) {
    return AudioStateActions::SetAll(state);
}
auto ToAction(const VehicleState& state) {
    return VehicleStateActions::SetAll(state);
}
auto ToAction(const HeadsetState& state) {
    return HeadsetStateActions::SetAll(state);
}
auto ToAction(const EnvironmentState& state) {
    return EnvironmentStateActions::SetAll(state);
}
auto ToAction(const LocalizationState& state) {
    return LocalizationStateActions::SetAll(state.AvailableLocales, state.ActiveLocale);
}
auto ToAction(const TriggerState& state) {
    return TriggerStateActions::SetAll(state);
}

void Apply(const auto& message, const auto&... subStates) {
    if ((subStates.has_value() && ...)) {
        (OrinRedux::Dispatch(ToAction(*subStates)), ...);
    } else {
        NetworkLog::Error("Ignored {0}: a sub-state is null", MessageName(message));
    }
}

}  // namespace

void StateUpdateHandler::DispatchVeloraState(const VeloraStateMsg& message) {
    Apply(message, message.AssetHostState, message.DomainState, message.AudioState, message.VehicleState,
          message.HeadsetState, message.EnvironmentState, message.LocalizationState, message.TriggerState);
}

void StateUpdateHandler::DispatchStateUpdate(const AssetHostStateUpdateMsg& message) {
    Apply(message, message.State);
}

void StateUpdateHandler::DispatchStateUpdate(const DomainStateUpdateMsg& message) {
    Apply(message, message.State);
}

void StateUpdateHandler::DispatchStateUpdate(const AudioStateUpdateMsg& message) {
    Apply(message, message.State);
}

void StateUpdateHandler::DispatchStateUpdate(const HeadsetStateUpdateMsg& message) {
    Apply(message, message.State);
}

void StateUpdateHandler::DispatchStateUpdate(const VehicleStateUpdateMsg& message) {
    Apply(message, message.State);
}

void StateUpdateHandler::DispatchStateUpdate(const EnvironmentStateUpdateMsg& message) {
    Apply(message, message.State);
}

void StateUpdateHandler::DispatchStateUpdate(const LocalizationStateUpdateMsg& message) {
    Apply(message, message.State);
}

void StateUpdateHandler::DispatchStateUpdate(const TriggerStateUpdateMsg& message) {
    Apply(message, message.State);
}

}  // namespace corvane
