/*
 * Computes what a tween shows at a given time. MoveTo turns time into a pass and a ratio, Show
 * eases the ratio and moves the parts, which are TweenStates themselves, and the end raises the
 * completion signals.
 */
#include "engine/tweens/tween_state.h"

#include <algorithm>
#include <cmath>

namespace corvane {

bool TweenState::IsActive() const {
    return !IsKilled && !Target.HasEnded() && std::ranges::none_of(Owners, &Lifetime::HasEnded);
}

Seconds TweenState::TotalDuration() const {
    // An endless tween of no length has nothing to repeat.
    if (Loops == Tween::Forever && Duration > Seconds(0)) return Seconds::max();
    return Delay + Duration * std::max(Loops, 1);
}

void TweenState::MoveTo(Seconds time) {
    Elapsed = time;
    if (!IsActive() || time < Delay - TimeTolerance) return;
    const bool isOver = time >= TotalDuration() - TimeTolerance;
    if (isOver && IsAtEnd) return;
    if (const auto begin = std::exchange(Begin, nullptr)) begin();

    // With a delay of 1 s and a duration of 2 s, time 6 is 2.5 passes: pass 2, ratio 0.5. At the
    // end the last pass is shown at its full ratio, not the next at 0.
    const double passes = isOver ? std::max(Loops, 1) : std::max((time - Delay) / Duration, 0.0);
    const double pass = isOver ? passes - 1 : std::floor(passes);
    if (std::exchange(Pass, pass) != pass && Looping == LoopType::Restart && !Parts.empty()) {
        Show(1);  // No frame falls exactly on the end of a pass, and the last parts must not be skipped.
        RewindParts();
    }
    const bool isReturning = Looping == LoopType::Yoyo && std::fmod(pass, 2) == 1;
    Show(static_cast<float>(isReturning ? 1 - (passes - pass) : passes - pass));

    IsAtEnd = isOver;
    if (!isOver || !IsActive()) return;
    IsKilled = !IsKept;
    // Swapped before the callbacks run, so a Restart from one of them gets a fresh source.
    const auto finished = std::exchange(Finished, {});
    Completed.Emit();
    finished.Complete();
}

// Begin stays spent, so a restart reuses the first starting value.
void TweenState::Rewind() {
    Elapsed = Seconds(0);
    Pass = 0;
    IsAtEnd = false;
    RewindParts();
}

void TweenState::Show(float ratio) {
    const float progress = ApplyEase(Curve, ratio);
    if (Apply) Apply(progress);
    const auto time = Duration * progress;
    // Iterates over a copy, because a part's callback may append to this sequence.
    for (const auto& [start, part] : std::vector(Parts)) {
        if (IsActive() && time >= start - TimeTolerance) part->MoveTo(time - start);
    }
}

void TweenState::RewindParts() {
    for (const auto& part : Parts) part.Tween->Rewind();
}

}  // namespace corvane
