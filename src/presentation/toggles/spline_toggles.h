// Objects that travel along splines.
#pragma once

#include "engine/scene/scene_template.h"
#include "engine/splines/spline.h"
#include "presentation/toggles/animator_toggle.h"

namespace corvane {

// Moves its object towards either end of a spline, from wherever it has got to, without turning it.
class SplineAnimator final : public Component {
public:
    void Play();
    void PlayForward();
    void PlayBackward();

    void Read(JsonFields& fields) override;

    Seconds AnimationDuration{3};

private:
    Handle<Spline> splinePath;
    bool playForward = true;
    float normalizedTime = 0;
};

// Sends spline animators to the ends of their splines, and back.
class SplineAnimatorToggle final : public BaseAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

private:
    void PlayInAnimation() override { PlayAll(&SplineAnimator::PlayForward); }
    void PlayOutAnimation() override { PlayAll(&SplineAnimator::PlayBackward); }

    void PlayAll(void (SplineAnimator::*play)());

    std::vector<Handle<SplineAnimator>> animators;
    Seconds animationDuration = DefaultDuration;
};

// Sends copies of a model along a spline again and again: a steady stream, or a fixed number that keep their spacing.
class LoopedSplineAnimatorToggle final : public BaseAnimatorToggle {
public:
    static constexpr int Unlimited = -1;
    static constexpr std::size_t MaxTravellers = 10000;

    void Read(JsonFields& fields) override;

private:
    void OnDestroyed() override;
    void PlayInAnimation() override;
    void PlayOutAnimation() override;

    Seconds RunTime() const;
    // Whether more travellers are wanted than fit on the spline at their spacing.
    bool IsFullFill() const;
    void Spawn();
    SceneObject* TakeIdleTraveller();
    void Place(SceneObject& traveller, float t) const;

    std::shared_ptr<SceneTemplate> objectTemplate;
    Handle<Spline> splinePath;
    Axis objectForwardAxis = Axis::ZPlus;
    Axis objectUpAxis = Axis::YPlus;
    float movementSpeed = 100;
    Seconds spawnDelay{2};
    int objectsAmount = 1;

    // The inactive ones wait to be used again.
    std::vector<Handle<SceneObject>> travellers;
    Subscription spawning;
};

}  // namespace corvane
