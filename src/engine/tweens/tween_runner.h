// Owns the running tweens and advances them once a frame, oldest first.
#pragma once

#include "engine/tweens/tween_state.h"

namespace corvane {

class TweenRunner final {
public:
    std::shared_ptr<TweenState> Add(const LifetimeOwner& target, Seconds duration);
    void Advance(Seconds delta);
    void Kill(const LifetimeOwner& target);
    bool IsTweening(const LifetimeOwner& target) const;
    void Clear() { tweens.clear(); }

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace corvane
