// Tells the tablet's viewer from where it can look around inside this vehicle.
#pragma once

#include "engine/scene/component.h"

namespace corvane::Behavior {

class VehicleInteriorCameraController final : public Component {
private:
    void Start() override;
};

}  // namespace corvane::Behavior
