#include "net/server/state_sharing_proxy.h"

#include "state/orin_redux.h"

namespace corvane {

// One subscription for each shared sub-state, in the order of the show state, so that a publication that changed
// several sends their updates in that order.
StateSharingProxy::StateSharingProxy(IStateTransmitter& transmitter) {
    const auto share = [&]<class SubState>(const SubState&) {
        if constexpr (IsSharedState<SubState>) {
            Observe<SubState>().Subscribe(Lifetime(), [&transmitter](const SubState& changed) {
                transmitter.SendStateUpdate(StateUpdateMsg<SubState>{{}, changed});
            });
        }
    };
    std::apply([&](const auto&... subStates) { (share(subStates), ...); }, VeloraState::SubStates(OrinRedux::State()));
}

VeloraStateMsg SharedStateOf(const VeloraState& state) {
    VeloraStateMsg message;
    const auto take = [&]<class SharedState>(std::optional<SharedState>& field) {
        field = state.SubStateOf<SharedState>();
    };
    std::apply([&](auto&... fields) { (take(fields), ...); }, VeloraStateMsg::Fields(message));
    return message;
}

}  // namespace corvane
