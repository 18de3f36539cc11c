// Starts tweens: changes of a value, a transform or a material over frame time.
#pragma once

#include "engine/math/math.h"
#include "engine/tweens/tween.h"

namespace corvane {

class Transform;

// Changes of a value over frame time. A tween belongs to a target, which may be any LifetimeOwner, and ends with it.
// It first acts in the frame's tween step, even when its duration is zero.
namespace Tweens {

// Calls apply with the eased progress, from 0 to 1; begin runs once before that.
Tween Run(const LifetimeOwner& target, Seconds duration, std::function<void(float)> apply,
          std::function<void()> begin = {});

template <class T, class Setter>
Tween FromTo(const LifetimeOwner& target, T from, T to, Seconds duration, Setter set) {
    return Run(target, duration, [=](float progress) { set(Lerp(from, to, progress)); });
}

// Starts from what get returns when the tween begins.
template <class T, class Getter, class Setter>
Tween To(const LifetimeOwner& target, Getter get, Setter set, T to, Seconds duration) {
    const auto from = std::make_shared<T>(to);
    return Run(target, duration, [=](float progress) { set(Lerp(*from, to, progress)); }, [=] { *from = get(); });
}

// The same for a pair of members: Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 1.0f, duration).
template <class Target, class Getter, class Setter, class T>
Tween Property(Target& target, Getter get, Setter set, T to, Seconds duration) {
    return To(target, std::bind_front(get, &target), std::bind_front(set, &target), to, duration);
}

Tween LocalPosition(Transform& transform, Vector3 to, Seconds duration);
Tween Position(Transform& transform, Vector3 to, Seconds duration);
Tween LocalScale(Transform& transform, Vector3 to, Seconds duration);
// These two take the shorter way.
Tween LocalRotation(Transform& transform, Quaternion to, Seconds duration);
Tween Rotation(Transform& transform, Quaternion to, Seconds duration);
// Follows the numbers from the present angles, so it may turn the long way, or more than once.
Tween LocalEulerAngles(Transform& transform, Vector3 to, Seconds duration);

// Stops the target's tweens where they are, without completing them.
void Kill(const LifetimeOwner& target);
bool IsTweening(const LifetimeOwner& target);

}  // namespace Tweens
}  // namespace corvane
