// Runs an action however the scope is left; in a coroutine, also when it is abandoned while it waits.
#pragma once

#include <utility>

#include "engine/log/engine_log.h"

namespace corvane {

template <class Action>
class [[nodiscard]] ScopeExit final {
public:
    explicit ScopeExit(Action action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() {
        if (isArmed) RunGuarded(action);
    }

    void Dismiss() { isArmed = false; }

private:
    Action action;
    bool isArmed = true;
};

}  // namespace corvane
