// The two shapes of timer that services use. Both run on the frame loop until they are disposed or their lifetime ends.
#pragma once

#include "engine/tasks/timers.h"

namespace corvane::ObservableUtils {

// The immediate call happens before this returns, so the action cannot count on the subscription being stored yet.
inline Subscription Interval(const Lifetime& lifetime, Seconds period, std::function<void()> action,
                             bool executeImmediately = true) {
    if (executeImmediately && !lifetime.HasEnded()) action();
    return Timers::Every(lifetime, period, std::move(action));
}

inline Subscription Delay(const Lifetime& lifetime, Seconds delay, std::function<void()> action) {
    return Timers::After(lifetime, delay, std::move(action));
}

}  // namespace corvane::ObservableUtils
