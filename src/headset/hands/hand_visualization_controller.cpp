/*
 * Switches both hand models on or off together, from two conditions. A change of either runs the
 * same function, which ignores the value it is handed and reads both afresh, so it does not matter
 * which changes first.
 */
#include "headset/hands/hand_visualization_controller.h"

#include "core/services/service_locator.h"
#include "net/client/connection_status_of.h"
#include "state/orin_redux.h"

namespace corvane {

void HandVisualizationController::Start() {
    const auto& client = ServiceLocator::Get<INetworkClient>();
    const auto apply = [this, &client](auto) {
        const bool show = OrinRedux::State().TriggerState.AreClientTriggersVisible &&
                          client.ClientState().ConnectionState == ConnectionStatus::Connected;
        for (const auto& visualizer : visualizers) {
            if (visualizer) visualizer->SetActive(show);
        }
    };
    Follow(Lifetime(), &VeloraState::TriggerState, &TriggerState::AreClientTriggersVisible, apply);
    ConnectionStatusOf(client).Subscribe(Lifetime(), apply);
}

}  // namespace corvane
