// Holds the live show state, changes it by actions, and publishes a copy of it after a frame in which any was taken.
#pragma once

#include <optional>

#include "engine/streams/event.h"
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
    void Dispatch(const std::optional<Action>& action) {
        action ? Dispatch(*action) : WarnOfMissingAction();
    }

    void Publish();

private:
    void WarnOfMissingAction() const;

    VeloraState live;
    bool hasReduced = false;
    Event<VeloraState> published;
};

}  // namespace corvane
