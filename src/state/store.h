// Holds the live show state, changes it by actions, and publishes a copy of it after a frame in which any was taken.
#pragma once

#include <string_view>

#include "engine/streams/event.h"
#include "state/actions/state_action.h"
#include "state/velora_state.h"

namespace corvane {

// An action is anything that has a reducer beside it.
template <class Action>
concept IStateAction = requires(VeloraState& state, const Action& action) { Reduce(state, action); };

class Store final {
public:
    // Shows every change at once, before it is published.
    const VeloraState& State() const { return live; }

    // The published copies. Nothing is replayed.
    Stream<VeloraState> Subject() const { return published.AsStream(); }

    // The same, preceded by the live state if that holds changes that have yet to be published.
    Stream<VeloraState> Changes() const;

    void Dispatch(const IStateAction auto& action) {
        Reduce(live, action);
        hasReduced = true;
    }

    // For the creators that may fail to make an action.
    template <IStateAction Action>
    void Dispatch(const RefusableAction<Action>& action) {
        action.Made ? Dispatch(*action.Made) : WarnOfMissingAction(action.Name);
    }

    void Publish();

private:
    static void WarnOfMissingAction(std::string_view name);

    VeloraState live;
    bool hasReduced = false;
    Event<VeloraState> published;
};

}  // namespace corvane
