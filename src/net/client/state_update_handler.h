// Turns the state that the tablet sent into actions on the headset's own store. A message that lacks one of its
// sub-states is logged as an error, and nothing of it is applied.
#pragma once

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
#include "state/network/client_contracts.h"
#include "state/orin_redux.h"

namespace corvane {
namespace StateUpdates {

// The action that takes over a whole sub-state as the tablet sent it.
inline auto ToAction(const AssetHostState& state) {
    return AssetHostStateActions::SetState(state);
}
inline auto ToAction(const DomainState& state) {
    return DomainStateActions::SetDomains(state.ActiveDomainIds);
}
inline auto ToAction(const AudioState& state) {
    return AudioStateActions::SetAll(state);
}
inline auto ToAction(const VehicleState& state) {
    return VehicleStateActions::SetAll(state);
}
inline auto ToAction(const HeadsetState& state) {
    return HeadsetStateActions::SetAll(state);
}
inline auto ToAction(const EnvironmentState& state) {
    return EnvironmentStateActions::SetAll(state);
}
inline auto ToAction(const LocalizationState& state) {
    return LocalizationStateActions::SetAll(state.AvailableLocales, state.ActiveLocale);
}
inline auto ToAction(const TriggerState& state) {
    return TriggerStateActions::SetAll(state);
}

// They are reduced one after another and published together, so their order does not show.
void Apply(const auto& message, const auto&... subStates) {
    if ((subStates.has_value() && ...)) {
        (OrinRedux::Dispatch(ToAction(*subStates)), ...);
    } else {
        NetworkLog::Error("Ignored {0}: a sub-state is null", MessageName(message));
    }
}

// Overrides DispatchStateUpdate for each shared sub-state, one link of the chain for each.
template <class Base, class... SharedStates>
class Overloads : public Base {};

template <class Base, class SharedState, class... Rest>
class Overloads<Base, SharedState, Rest...> : public Overloads<Base, Rest...> {
public:
    using Overloads<Base, Rest...>::DispatchStateUpdate;
    void DispatchStateUpdate(const StateUpdateMsg<SharedState>& message) override { Apply(message, message.State); }
};

template <class... SharedStates>
using HandlerBase = Overloads<IStateUpdateHandler, SharedStates...>;

}  // namespace StateUpdates

class StateUpdateHandler final : public OfSharedStates<StateUpdates::HandlerBase> {
public:
    void DispatchVeloraState(const VeloraStateMsg& message) override;
};

}  // namespace corvane
