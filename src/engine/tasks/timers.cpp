/*
 * Builds every timer on a subscription to the frame loop's Tasks phase, whose handler tests
 * whether its moment has come. After and NextFrame share Once, which unsubscribes before it acts,
 * while Every carries its next due time along.
 */
#include "engine/tasks/timers.h"

#include "engine/engine.h"

namespace corvane {
namespace {

bool HasCome(Seconds time) {
    return Clock::FrameTime() >= time - TimeTolerance;
}

Subscription Once(Lifetime lifetime, std::function<bool()> isDue, std::function<void()> action) {
    // The handler needs the subscription that EveryFrame returns only after taking the handler, so
    // it reads it through a shared slot that is filled afterwards.
    const auto self = std::make_shared<Subscription>();
    *self = Timers::EveryFrame(std::move(lifetime), [self, isDue = std::move(isDue), action = std::move(action)] {
        if (!isDue()) return;
        self->Dispose();
        action();
    });
    return *self;
}

}  // namespace

Subscription Timers::After(Lifetime lifetime, Seconds delay, std::function<void()> action) {
    return Once(std::move(lifetime), [due = Clock::FrameTime() + delay] { return HasCome(due); }, std::move(action));
}

Subscription Timers::Every(Lifetime lifetime, Seconds period, std::function<void()> action) {
    auto due = Clock::FrameTime() + period;
    return EveryFrame(std::move(lifetime), [period, due, action = std::move(action)]() mutable {
        if (!HasCome(due)) return;
        // Tolerance aside, with period 1 and due 5, a frame at 5.2 sets 6 and keeps the rhythm. A
        // frame at 6.3 is past 6 as well, so it sets 7.3.
        due = HasCome(due + period) ? Clock::FrameTime() + period : due + period;
        action();
    });
}

Subscription Timers::NextFrame(Lifetime lifetime, std::function<void()> action) {
    // Comparing frame counts keeps the action out of the current frame, even if its Tasks phase is
    // still to come.
    const auto isLaterFrame = [frame = Clock::FrameCount()] { return Clock::FrameCount() > frame; };
    return Once(std::move(lifetime), isLaterFrame, std::move(action));
}

Subscription Timers::EveryFrame(Lifetime lifetime, std::function<void()> action) {
    return Engine::Current().On(FramePhase::Tasks).Subscribe(std::move(lifetime), std::move(action));
}

}  // namespace corvane
