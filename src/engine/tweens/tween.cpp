/*
 * Turns calls on a handle into changes of a shared TweenState, which the handle refers to only
 * weakly. Setters and controls go through Change, which ignores a tween that is gone or inactive.
 * A Sequence is a handle too: its state collects other tweens as parts and takes over their
 * ownership from the runner.
 */
#include "engine/tweens/tween.h"

#include "engine/engine.h"
#include "engine/tweens/tween_runner.h"

namespace corvane {
namespace {

Task<> KillOnCancel(Tween tween, CompletionSource<> finished, CancellationToken token) {
    // The callback holds only a weak handle, so waiting does not keep the tween alive.
    const auto registration = token.OnCancel([tween] { tween.Kill(); });
    // Only the tween may hold the source: its going is what cancels the wait.
    auto wait = std::exchange(finished, {}).GetTask(token);
    co_await wait;
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    return Change([&](TweenState& tween) { tween.Curve = ease; });
}

Tween Tween::SetDelay(Seconds delay) const {
    return Change([&](TweenState& tween) { tween.Delay = delay; });
}

Tween Tween::SetLoops(int count, LoopType type) const {
    return Change([&](TweenState& tween) {
        tween.Loops = count;
        tween.Looping = type;
    });
}

Tween Tween::KeepForRestart() const {
    return Change([](TweenState& tween) { tween.IsKept = true; });
}

Tween Tween::EndWith(Lifetime owner) const {
    return Change([&](TweenState& tween) { tween.Owners.push_back(owner); });
}

Tween Tween::OnComplete(Lifetime lifetime, std::function<void()> action) const {
    return Change([&](TweenState& tween) { tween.Completed.Subscribe(lifetime, std::move(action)); });
}

Task<> Tween::Finished(CancellationToken token) const {
    CompletionSource<> finished;
    if (IsActive()) {
        finished = state.lock()->Finished;
    } else {
        // A tween that has already ended, even by completing, gives a task that ends as cancelled.
        finished.Cancel();
    }
    return KillOnCancel(*this, std::move(finished), std::move(token));
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

bool Tween::IsPlaying() const {
    const auto tween = state.lock();
    return tween && tween->IsActive() && !tween->IsPaused && !tween->IsAtEnd;
}

void Tween::Kill() const {
    Change([](TweenState& tween) { tween.IsKilled = true; });
}

void Tween::Pause() const {
    Change([](TweenState& tween) { tween.IsPaused = true; });
}

void Tween::Play() const {
    Change([](TweenState& tween) { tween.IsPaused = false; });
}

void Tween::Restart() const {
    // Rewinds before it clears the pause. A tween that has ended without KeepForRestart is
    // inactive, so nothing happens.
    Change(&TweenState::Rewind).Play();
}

Tween Tween::Change(const std::function<void(TweenState&)>& change) const {
    // The locked pointer keeps the state alive while the change runs.
    if (const auto tween = state.lock(); tween && tween->IsActive()) change(*tween);
    return *this;
}

Sequence::Sequence(const LifetimeOwner& target) : Tween(Engine::Current().RunningTweens().Add(target, Seconds(0))) {
    // Linear, because the eased progress becomes the time handed to the parts; another curve would
    // speed them up and slow them down.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tween& tween) const {
    return Adopt(tween, false);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Adopt(tween, true);
}

Sequence Sequence::AppendInterval(Seconds interval) const {
    Change([&](TweenState& sequence) {
        // The gap counts as the last part: after a 2 s tween and a 1 s interval, Join starts at 2
        // s, not at 0.
        sequence.LastPartStart = sequence.Duration;
        sequence.Duration += interval;
    });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> action) const {
    Change([&](TweenState& sequence) {
        // This state never enters the runner; the part list that Append fills is its only lasting
        // owner.
        const auto call = std::make_shared<TweenState>(sequence.Target);
        call->Apply = [action = std::move(action)](float) { action(); };
        Append(Tween(call));
    });
    return *this;
}

Sequence Sequence::Adopt(const Tween& tween, bool joins) const {
    Change([&](TweenState& sequence) {
        const auto part = tween.state.lock();
        if (!part) return;
        if (part->Loops == Forever) throw std::logic_error("A sequence cannot hold an endless tween");
        // Adopted makes the runner let go of the part; kept lets it outlive its own end, so that a
        // loop or Restart can rewind it.
        part->IsAdopted = part->IsKept = true;
        if (!joins) sequence.LastPartStart = sequence.Duration;
        sequence.Parts.push_back({sequence.LastPartStart, part});
        // The part's length is read only now, so its delay and loops must be set before. Joining 3
        // s to an appended 2 s makes the duration 3 s.
        sequence.Duration = std::max(sequence.Duration, sequence.LastPartStart + part->TotalDuration());
    });
    return *this;
}

}  // namespace corvane
