// Lets the mouse and the keyboard of the headset's window move the simulated wearer.
#pragma once

#include "platform/device/simulator/headset/simulated_tracking.h"
#include "platform/device/simulator/headset/simulator_keys.h"

namespace corvane {

class WearerControls final : public LifetimeOwner {
public:
    static constexpr float MetresPerSecond = 1.8f;
    static constexpr float DegreesPerPixel = 0.12f;

    WearerControls(SimulatedTracking& tracking, SimulatorKeys& keys);

private:
    void MoveHead();

    SimulatedTracking& tracking;
};

}  // namespace corvane
