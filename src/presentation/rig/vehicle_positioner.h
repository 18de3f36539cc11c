// Places the show: its own object follows the room's anchor on a headset, and the rig beneath it takes the origin and
// the yaw that the operator chose.
#pragma once

#include "engine/scene/transform.h"
#include "engine/tweens/tween.h"

namespace corvane {

struct SpatialAnchorStatus;

class VehiclePositioner final : public Component {
public:
    static constexpr Seconds AnimationTime{0.5};

    explicit VehiclePositioner(corvane::Transform& vehicleRig) : vehicleRig(vehicleRig) {}

private:
    void Start() override;

    void OnOriginChanged(Vector3 position);
    void OnYawChanged(float degrees);
    void OnAnchorStatusUpdate(const SpatialAnchorStatus& status);

    Handle<corvane::Transform> vehicleRig;
    Tween positionTween;
    Tween rotationTween;
    bool isStartPosition = true;
    bool isStartRotation = true;
};

}  // namespace corvane
