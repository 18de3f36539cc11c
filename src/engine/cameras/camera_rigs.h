// The components that move a VirtualCamera of the same object.
#pragma once

#include "engine/cameras/camera_pose.h"
#include "engine/scene/transform.h"

namespace corvane {

// Keeps the camera on a sphere around a target.
class OrbitalFollow final : public Component {
public:
    Vector3 CameraPosition() const;

    Handle<corvane::Transform> Target;
    float Radius = 1;
    // The direction in which the camera looks: at 0 it stands behind the target and looks along Z.
    CameraAxis HorizontalAxis{.Wraps = true};
    // Degrees above the target.
    CameraAxis VerticalAxis{10, 0, 80};
    // Multiplies the radius.
    CameraAxis RadialAxis{1, 1, 1};
};

// Turns the camera on the spot, while it is enabled.
class PanTilt final : public Component {
public:
    CameraAxis PanAxis{.Wraps = true};
    // Positive looks down.
    CameraAxis TiltAxis{0, -70, 70};
};

// Lets drags turn the OrbitalFollow or PanTilt of its object, while it is enabled.
class InputAxisController final : public Component {
public:
    // In pixels; Y points up.
    void Drag(Vector2 movement);

    // Of the horizontal and the vertical axis.
    Vector2 Gain{1};
};

}  // namespace corvane
