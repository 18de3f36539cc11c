// Stops a listener or a timer before its lifetime ends. Dropping a subscription stops nothing.
#pragma once

#include <memory>

#include "engine/lifetime/lifetime.h"

namespace corvane {

class Subscription final {
public:
    struct State {
        Lifetime Owner;
        bool IsDisposed = false;

        bool IsActive() const { return !IsDisposed && !Owner.HasEnded(); }
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<State> state) : state(std::move(state)) {}

    bool IsActive() const {
        const auto locked = state.lock();
        return locked && locked->IsActive();
    }

    void Dispose() const {
        if (const auto locked = state.lock()) locked->IsDisposed = true;
    }

private:
    std::weak_ptr<State> state;
};

}  // namespace corvane
