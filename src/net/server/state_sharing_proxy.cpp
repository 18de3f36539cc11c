#include "net/server/state_sharing_proxy.h"

#include "state/orin_redux.h"

namespace corvane {

StateSharingProxy::StateSharingProxy(IStateTransmitter& transmitter) {
    const auto share = [&]<class SharedState>(SharedState VeloraState::* subState) {
        Observe(subState).Subscribe(Lifetime(), [&transmitter](const SharedState& changed) {
            transmitter.SendStateUpdate(StateUpdateMsg<SharedState>{{}, changed});
        });
    };
    share(&VeloraState::DomainState);
    share(&VeloraState::AssetHostState);
    share(&VeloraState::AudioState);
    share(&VeloraState::VehicleState);
    share(&VeloraState::HeadsetState);
    share(&VeloraState::EnvironmentState);
    share(&VeloraState::LocalizationState);
    share(&VeloraState::TriggerState);
}

VeloraStateMsg SharedStateOf(const VeloraState& state) {
    return {.AssetHostState = state.AssetHostState,
            .DomainState = state.DomainState,
            .AudioState = state.AudioState,
            .HeadsetState = state.HeadsetState,
            .VehicleState = state.VehicleState,
            .EnvironmentState = state.EnvironmentState,
            .LocalizationState = state.LocalizationState,
            .TriggerState = state.TriggerState};
}

}  // namespace corvane
