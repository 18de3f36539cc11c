// Timers that count frame time and fire on the frame loop, never within the call that starts them.
#pragma once

#include <functional>

#include "engine/streams/subscription.h"
#include "engine/time/seconds.h"

namespace corvane::Timers {

Subscription After(Lifetime lifetime, Seconds delay, std::function<void()> action);

// First after one period. At most once a frame: periods missed in a stall are not made up for.
Subscription Every(Lifetime lifetime, Seconds period, std::function<void()> action);

Subscription NextFrame(Lifetime lifetime, std::function<void()> action);
Subscription EveryFrame(Lifetime lifetime, std::function<void()> action);

}  // namespace corvane::Timers
