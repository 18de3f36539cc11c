/*
 * Keeps the list of running tweens and moves each by the frame's delta. Killing only sets a flag;
 * the sweep at the end of Advance drops what is inactive or now belongs to a sequence.
 */
#include "engine/tweens/tween_runner.h"

#include <algorithm>

#include "engine/log/engine_log.h"

namespace corvane {

std::shared_ptr<TweenState> TweenRunner::Add(const LifetimeOwner& target, Seconds duration) {
    // A negative or NaN duration becomes zero.
    const auto length = duration > Seconds(0) ? duration : Seconds(0);
    return tweens.emplace_back(std::make_shared<TweenState>(target.Lifetime(), length));
}

void TweenRunner::Advance(Seconds delta) {
    // A copy, because callbacks start tweens, and what an ended tween captured may do anything when it is freed.
    const auto running = tweens;
    // Tweens that callbacks add are not in the copy and first move in the next call.
    for (const auto& tween : running) {
        if (tween->IsAdopted || tween->IsPaused) continue;
        try {
            tween->MoveTo(tween->Elapsed + delta);
        } catch (...) {
            // A tween that throws is killed, so it fails once and the others still advance.
            tween->IsKilled = true;
            EngineLog::WriteException(std::current_exception());
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->IsAdopted || !tween->IsActive(); });
}

void TweenRunner::Kill(const LifetimeOwner& target) {
    const auto lifetime = target.Lifetime();
    for (const auto& tween : tweens) {
        // Parts already swept into a sequence are no longer listed and are not reached.
        if (tween->Target == lifetime) tween->IsKilled = true;
    }
}

bool TweenRunner::IsTweening(const LifetimeOwner& target) const {
    const auto lifetime = target.Lifetime();
    return std::ranges::any_of(tweens,
                               [&](auto& tween) { return tween->Target == lifetime && Tween(tween).IsPlaying(); });
}

}  // namespace corvane
