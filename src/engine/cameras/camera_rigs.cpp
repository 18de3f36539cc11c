/*
 * Places an orbiting camera from its axis values, and turns drags in pixels into degrees on the
 * axes of the rig that shares the object.
 */
#include "engine/cameras/camera_rigs.h"

#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

constexpr float DegreesPerPixel = 0.15f;

void Turn(CameraAxis& axis, float degrees) {
    axis.Value = axis.Clamp(axis.Value + degrees);
}

}  // namespace

Vector3 OrbitalFollow::CameraPosition() const {
    const auto direction = FromEuler({VerticalAxis.Value, HorizontalAxis.Value, 0}) * Directions::Forward;
    return Target->Position() - direction * Radius * RadialAxis.Value;
}

void InputAxisController::Drag(Vector2 movement) {
    if (!IsActiveAndEnabled()) return;
    // At a gain of 1, a drag of 100 pixels turns by 15 degrees.
    const auto degrees = movement * Gain * DegreesPerPixel;
    // An OrbitalFollow takes the whole drag; a PanTilt gets it only where there is none.
    if (auto* orbit = Object().GetComponent<OrbitalFollow>()) {
        Turn(orbit->HorizontalAxis, degrees.x);
        Turn(orbit->VerticalAxis, degrees.y);
    } else if (auto* panTilt = Object().GetComponent<PanTilt>(); panTilt && panTilt->IsEnabled()) {
        Turn(panTilt->PanAxis, degrees.x);
        Turn(panTilt->TiltAxis, degrees.y);
    }
}

}  // namespace corvane
