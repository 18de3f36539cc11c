/*
 * Unpacks a full state message into its sub-states, so that one Apply call checks and dispatches
 * them together.
 */
#include "net/client/state_update_handler.h"

namespace corvane {

void StateUpdateHandler::DispatchVeloraState(const VeloraStateMsg& message) {
    std::apply([&](const auto&... subStates) { StateUpdates::Apply(message, subStates...); },
               VeloraStateMsg::Fields(message));
}

}  // namespace corvane
