// Wraps a callback for a callee that knows nothing of lifetimes: once the lifetime has ended, calling it does nothing.
#pragma once

#include <utility>

#include "engine/lifetime/lifetime.h"

namespace corvane {

auto WhileAlive(Lifetime lifetime, auto callback) {
    return [lifetime = std::move(lifetime), callback = std::move(callback)](auto... arguments) {
        if (!lifetime.HasEnded()) callback(std::move(arguments)...);
    };
}

}  // namespace corvane
