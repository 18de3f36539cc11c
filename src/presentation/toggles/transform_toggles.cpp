/*
 * Slides, turns and spins transforms in their local space. The slide and the turn record a rest
 * pose in OnCreated, which needs the targets from Read, and playing out returns to that pose. The
 * spin records none and takes the rotation it finds at each start. The slide ends its earlier
 * tweens through a lifetime source of its own, while the turn kills by target.
 */
#include "presentation/toggles/transform_toggles.h"

namespace corvane {

void TransformPositionAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    fields.Optional("transformsToAnimate", transformsToAnimate);
    fields.Optional("targetPosition", targetPosition);
    fields.Optional("animationDuration", animationDuration);
}

void TransformPositionAnimatorToggle::OnCreated() {
    // A missing target still gets an entry, because MoveTo pairs positions and targets by index.
    // If the second of three is missing, its zero is a filler that is never applied.
    for (const auto& target : transformsToAnimate)
        restPositions.push_back(target ? target->LocalPosition() : Vector3(0));
}

void TransformPositionAnimatorToggle::MoveTo(const std::vector<Vector3>& positions) {
    // Restarting ends the tweens of the previous slide, so a reversal sets off from wherever the
    // parts have got to.
    const auto move = moving.RestartWithin(Lifetime());
    for (std::size_t index = 0; index < positions.size(); ++index) {
        if (const auto& target = transformsToAnimate[index])
            Tweens::LocalPosition(*target, positions[index], animationDuration).SetEase(Ease::InOutQuad).EndWith(move);
    }
}

void TransformRotationAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    transforms = ReadTargets<corvane::Transform>(fields, "transformToAnimate", "extraTransformsToAnimate");
    // Missing extra targets are skipped, but the main one supplies the rest rotation for all.
    if (!transforms.front()) fields.Fail("transformToAnimate", "is required");
    fields.Optional("targetRotation", targetRotation);
    fields.Optional("additiveTransformation", additiveTransformation);
    fields.Optional("animationDuration", animationDuration);
}

void TransformRotationAnimatorToggle::OnCreated() {
    // Taken once, so additive turns do not pile up: each play in aims at this rotation times
    // targetRotation, not at the current pose.
    if (const auto& main = transforms.front()) restRotation = main->LocalRotation();
}

void TransformRotationAnimatorToggle::TurnTo(Quaternion rotation) {
    for (auto* target : Present(transforms)) {
        Tweens::Kill(*target);
        Own(Tweens::LocalRotation(*target, rotation, animationDuration), Ease::InOutQuad);
    }
}

void LoopedTransformAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    transforms = ReadTargets<corvane::Transform>(fields, "transformToAnimate", "extraTransformsToAnimate");
    fields.Optional("rotationAxis", rotationAxis);
    fields.Optional("animationDuration", animationDuration);
}

void LoopedTransformAnimatorToggle::PlayInAnimation() {
    // Comes before the check of the duration, so that a duration of 0 still ends an earlier spin.
    const auto spin = spinning.RestartWithin(Lifetime());
    if (animationDuration <= Seconds(0)) return;
    const Vector3 axis = AnimationConstants::DirectionOf(rotationAxis);
    for (auto* target : Present(transforms)) {
        // Every step is worked out from the captured start, so no error builds up: a share of 0.25
        // is 90 degrees from it. A share of 1 is a full turn, which equals the start, and the loop
        // closes without a jump. The turn stands on the right of the product, which makes the axis
        // the target's own.
        const auto turn = [target, axis, start = target->LocalRotation()](float share) {
            target->SetLocalRotation(start * AngleAxis(360 * share, axis));
        };
        Tweens::Run(*target, animationDuration, turn).SetEase(Ease::Linear).SetLoops(Tween::Forever).EndWith(spin);
    }
}

void LoopedTransformAnimatorToggle::PlayOutAnimation() {
    for (auto* target : Present(transforms)) Tweens::Kill(*target);
}

}  // namespace corvane
