// Drives the turntable: while auto-rotation is on, it moves the target angle on at regular intervals.
#pragma once

#include "engine/lifetime/service.h"
#include "engine/streams/subscription.h"

namespace corvane {

class IActionMap;
struct VehicleState;

class ServerAutoRotationService final : public Service {
public:
    explicit ServerAutoRotationService(IActionMap& actionMap);

private:
    void OnVehicleStateChanged(const VehicleState& state);
    void UpdateRotation();

    IActionMap& actionMap;
    Subscription rotationUpdates;
    float currentRotation;
};

}  // namespace corvane
