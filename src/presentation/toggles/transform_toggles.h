// Toggles that move, turn and spin parts of a vehicle.
#pragma once

#include "presentation/toggles/animator_toggle.h"

namespace corvane {

// Slides its targets to one local position, and each back to its own.
class TransformPositionAnimatorToggle final : public BaseAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

private:
    void OnCreated() override;
    void PlayInAnimation() override { MoveTo(std::vector(transformsToAnimate.size(), targetPosition)); }
    void PlayOutAnimation() override { MoveTo(restPositions); }

    void MoveTo(const std::vector<Vector3>& positions);

    std::vector<Handle<corvane::Transform>> transformsToAnimate;
    Vector3 targetPosition{0};
    Seconds animationDuration{2};
    std::vector<Vector3> restPositions;
    // It stops only its own tweens, so that a part can slide while another toggle turns it.
    LifetimeSource moving;
};

// Turns its targets to one local rotation, and back to the one that the main target had.
class TransformRotationAnimatorToggle final : public BaseAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

private:
    void OnCreated() override;
    void PlayInAnimation() override { TurnTo(additiveTransformation ? restRotation * targetRotation : targetRotation); }
    void PlayOutAnimation() override { TurnTo(restRotation); }

    void TurnTo(Quaternion rotation);

    std::vector<Handle<corvane::Transform>> transforms;
    Quaternion targetRotation = NoRotation;
    bool additiveTransformation = false;
    Seconds animationDuration{2};
    Quaternion restRotation = NoRotation;
};

// Spins its targets about an axis of their own, and leaves them where they are when it stops.
class LoopedTransformAnimatorToggle final : public BaseAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

private:
    void PlayInAnimation() override;
    void PlayOutAnimation() override;

    std::vector<Handle<corvane::Transform>> transforms;
    Axis rotationAxis = Axis::XPlus;
    // Of one turn.
    Seconds animationDuration{4};
    LifetimeSource spinning;
};

}  // namespace corvane
