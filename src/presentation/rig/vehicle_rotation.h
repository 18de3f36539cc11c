// The turntable. Every device turns by itself towards the target angle that the tablet sends now and then.
#pragma once

#include <optional>

#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"

namespace corvane {

struct VehicleState;

class VehicleRotation final : public Component {
public:
    // An icon turns about its forward axis, not its upward one.
    explicit VehicleRotation(bool isPreviewIcon = false) : axis(isPreviewIcon ? Directions::Forward : Directions::Up) {}

private:
    enum class RotationState { Idle, Spinning, ResetToTarget };

    void Start() override;

    void OnVehicleStateChanged(const VehicleState& state);
    void SpinPast(float target);
    void ResetTo(float target);
    Tween TurnTo(float goal, Seconds duration, Ease ease);
    float CurrentAngle() const;

    Vector3 axis;
    bool autoRotate = false;
    std::optional<float> currentTargetAngle;
    RotationState rotationState = RotationState::Idle;
};

}  // namespace corvane
