/*
 * Creates tweens in the current engine's runner and offers shorthands for transforms. The
 * shorthands go through Property, which pairs a getter and a setter and ends up in Run. The
 * starting value is read when the tween begins, not when it is created.
 */
#include "engine/tweens/tweens.h"

#include "engine/engine.h"
#include "engine/scene/transform.h"
#include "engine/tweens/tween_runner.h"

namespace corvane {

Tween Tweens::Run(const LifetimeOwner& target, Seconds duration, std::function<void(float)> apply,
                  std::function<void()> begin) {
    const auto tween = Engine::Current().RunningTweens().Add(target, duration);
    // Filling these in after Add is fine, since nothing calls them before the runner's next
    // Advance.
    tween->Apply = std::move(apply);
    tween->Begin = std::move(begin);
    return Tween(tween);
}

Tween Tweens::LocalPosition(Transform& transform, Vector3 to, Seconds duration) {
    // The transform is bound by address and is also the tween's target, whose end stops the tween
    // before either member is called again.
    return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Tweens::Position(Transform& transform, Vector3 to, Seconds duration) {
    return Property(transform, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween Tweens::LocalScale(Transform& transform, Vector3 to, Seconds duration) {
    return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Tweens::LocalRotation(Transform& transform, Quaternion to, Seconds duration) {
    return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

Tween Tweens::Rotation(Transform& transform, Quaternion to, Seconds duration) {
    return Property(transform, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

Tween Tweens::LocalEulerAngles(Transform& transform, Vector3 to, Seconds duration) {
    // Angles are mixed as plain numbers, so going from 10 to 370 degrees makes a full turn.
    return Property(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, to, duration);
}

void Tweens::Kill(const LifetimeOwner& target) {
    Engine::Current().RunningTweens().Kill(target);
}

bool Tweens::IsTweening(const LifetimeOwner& target) {
    return Engine::Current().RunningTweens().IsTweening(target);
}

}  // namespace corvane
