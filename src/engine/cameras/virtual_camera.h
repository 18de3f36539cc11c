// A point of view that competes for the real camera (see CameraBrain). It looks from its own transform, unless an
// OrbitalFollow or a PanTilt on the same object says otherwise.
#pragma once

#include <cstdint>

#include "engine/cameras/camera_pose.h"
#include "engine/scene/component.h"

namespace corvane {

class VirtualCamera : public Component {
public:
    // Of all that are enabled; among equals, the one whose priority was raised last.
    static VirtualCamera* OfHighestPriority();

    int Priority() const { return priority; }
    void SetPriority(int value);

    virtual CameraPose Evaluate();

    float FieldOfView = 60;
    // What an OrbitalFollow looks at instead of the object it circles.
    Handle<corvane::Transform> LookAt;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    int priority = 0;
    std::uint64_t raisedAt = 0;
};

}  // namespace corvane
