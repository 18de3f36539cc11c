// Controls a running tween (see tweens.h). Dropping it changes nothing, and once the tween has ended it does nothing.
#pragma once

#include <functional>
#include <memory>

#include "engine/tasks/task.h"
#include "engine/tweens/ease.h"

namespace corvane {

struct TweenState;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    // The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(Seconds delay) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    // It waits at its end for a Restart instead of ending.
    Tween KeepForRestart() const;
    // A tween always ends with its target. This adds the one who started it, if that is someone else.
    Tween EndWith(Lifetime owner) const;

    // Does not run when the tween is killed.
    Tween OnComplete(Lifetime lifetime, std::function<void()> action) const;
    // Ends as cancelled when the tween is killed. Cancelling the token kills the tween.
    Task<> Finished(CancellationToken token = {}) const;

    // Neither killed nor ended.
    bool IsActive() const;
    bool IsPlaying() const;

    // Stops it where it is.
    void Kill() const;
    void Pause() const;
    void Play() const;
    void Restart() const;

protected:
    friend class Sequence;

    Tween Change(const std::function<void(TweenState&)>& change) const;

    std::weak_ptr<TweenState> state;
};

// A tween that plays other tweens, each from the value that its target has when its turn first comes.
class Sequence final : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const LifetimeOwner& target);

    // After all that is there so far.
    Sequence Append(const Tween& tween) const;
    // Together with the one appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(Seconds interval) const;
    Sequence AppendCallback(std::function<void()> action) const;

private:
    Sequence Adopt(const Tween& tween, bool joins) const;
};

}  // namespace corvane
