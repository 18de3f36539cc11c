/*
 * Moves objects along splines with tweens, either one object to an end or copies of a model round
 * and round. The plain toggle hands its duration and a direction to its animators, and each of
 * those remembers how far it has got. The looped toggle sends out copies on a timer and takes idle
 * ones again before it makes more. IsFullFill decides the life of a copy: one run and then idle,
 * or an endless loop.
 */
#include "presentation/toggles/spline_toggles.h"

#include <cmath>

#include "engine/tasks/timers.h"

namespace corvane {

void SplineAnimator::Play() {
    Tweens::Kill(*this);
    // Starts from the current place, so a reversal does not jump. The duration is not scaled to
    // the distance left: turning back at 0.25 still takes the full AnimationDuration.
    Tweens::FromTo(*this, normalizedTime, playForward ? 1.0f : 0.0f, AnimationDuration, [this](float time) {
        normalizedTime = time;
        if (splinePath) Transform().SetPosition(splinePath->Position(time));
    }).SetEase(Ease::InOutQuad);
}

void SplineAnimator::PlayForward() {
    playForward = true;
    Play();
}

void SplineAnimator::PlayBackward() {
    playForward = false;
    Play();
}

void SplineAnimator::Read(JsonFields& fields) {
    fields.Optional("splinePath", splinePath);
    fields.Optional("animationDuration", AnimationDuration);
    fields.Optional("playForward", playForward);
}

void SplineAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    animators = ReadTargets<SplineAnimator>(fields, "splineAnimator", "extraSplineAnimators");
    fields.Optional("animationDuration", animationDuration);
}

void SplineAnimatorToggle::PlayAll(void (SplineAnimator::*play)()) {
    for (auto* animator : Present(animators)) {
        // Overrides the animator's own duration, and has to come before the call, since Play reads
        // it when it creates the tween.
        animator->AnimationDuration = animationDuration;
        (animator->*play)();
    }
}

void LoopedSplineAnimatorToggle::Read(JsonFields& fields) {
    BaseAnimatorToggle::Read(fields);
    fields.Optional("objectTemplate", objectTemplate);
    fields.Optional("splinePath", splinePath);
    fields.Optional("objectForwardAxis", objectForwardAxis);
    fields.Optional("objectUpAxis", objectUpAxis);
    fields.Optional("movementSpeed", movementSpeed);
    fields.Optional("spawnDelay", spawnDelay);
    if (const auto amount = fields.Find("objectsAmount"))
        objectsAmount = static_cast<int>(amount->AsInteger(Unlimited, MaxTravellers));
}

void LoopedSplineAnimatorToggle::OnDestroyed() {
    // The copies hang beneath the object of the spline, not beneath this one, so they have to be
    // destroyed by hand.
    for (auto* traveller : Present(travellers)) traveller->Destroy();
}

void LoopedSplineAnimatorToggle::PlayInAnimation() {
    PlayOutAnimation();
    // A run time of 0 covers a missing spline, one without length and a speed of 0 or less.
    if (!objectTemplate || objectsAmount == 0 || RunTime() <= Seconds(0)) return;
    Spawn();
    if (spawnDelay <= Seconds(0)) return;
    // The count starts at 1 for the traveller just sent. For a fixed number of 3, two ticks spawn
    // the others and the third ends the timer. A full spline skips the count and goes on spawning.
    spawning = Timers::Every(Lifetime(), spawnDelay, [this, spawned = 1]() mutable {
        if (IsFullFill() || spawned++ < objectsAmount) return Spawn();
        spawning.Dispose();
    });
}

void LoopedSplineAnimatorToggle::PlayOutAnimation() {
    spawning.Dispose();
    // The tweens have to go before the copies become idle. One left running would still move a
    // copy that a later Spawn has given to another tween.
    Tweens::Kill(*this);
    for (auto* traveller : Present(travellers)) traveller->SetActive(false);
}

Seconds LoopedSplineAnimatorToggle::RunTime() const {
    return Seconds(splinePath && movementSpeed > 0 ? splinePath->Length() / movementSpeed : 0);
}

bool LoopedSplineAnimatorToggle::IsFullFill() const {
    // Without a delay there is no spacing, and one traveller goes round alone.
    if (spawnDelay <= Seconds(0)) return false;
    // A length of 1000 at speed 100 takes 10 seconds, so 5 travellers fit at a delay of 2. If 8
    // are wanted, each makes a single run in a steady stream. If 5 are wanted, they loop for ever.
    return objectsAmount == Unlimited || std::floor(RunTime() / spawnDelay) < objectsAmount;
}

void LoopedSplineAnimatorToggle::Spawn() {
    const Handle<SceneObject> traveller = TakeIdleTraveller();
    if (!traveller) return;
    // Placed at the start while still inactive, so that a copy used again does not show up where
    // its last run ended.
    Place(*traveller, 0);
    traveller->SetActive(true);
    // Going round within one tween loses no part of a frame, so a fixed number never drift together.
    Own(Tweens::Run(*this, RunTime(), [this, traveller](float t) { Place(*traveller, t); }))
        .EndWith(traveller->Lifetime())
        .SetLoops(IsFullFill() ? 1 : Tween::Forever)
        .OnComplete(traveller->Lifetime(), [traveller] { traveller->SetActive(false); });
}

SceneObject* LoopedSplineAnimatorToggle::TakeIdleTraveller() {
    for (auto* traveller : Present(travellers)) {
        if (!traveller->IsActiveSelf()) return traveller;
    }
    // Without a spline or at the limit there is no new copy, and Spawn skips its turn.
    if (!splinePath || travellers.size() >= MaxTravellers) return nullptr;
    return travellers.emplace_back(objectTemplate->Instantiate(splinePath->Object(), Activity::Inactive)).Get();
}

void LoopedSplineAnimatorToggle::Place(SceneObject& traveller, float t) const {
    if (!splinePath) return;
    using AnimationConstants::DirectionOf;
    // Undoes the model's own choice of axes before the rotation of the path is applied: the remap
    // takes its forward axis to the neutral one, and the look rotation takes that to the direction
    // of the spline. A model built along X then travels with its X side ahead.
    const Quaternion remap = glm::inverse(LookRotation(DirectionOf(objectForwardAxis), DirectionOf(objectUpAxis)));
    traveller.Transform().SetLocalPosition(splinePath->LocalPosition(t));
    traveller.Transform().SetLocalRotation(LookRotation(splinePath->LocalDirection(t), splinePath->LocalUp(t)) * remap);
}

}  // namespace corvane
