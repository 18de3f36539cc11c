// A headset that exists only in this process and in its device folder (see docs/headset.md). Every call that changes
// something is journalled and can be made to fail; each part adds its own commands to the simulator's socket.
#pragma once

#include "platform/device/simulator/headset/simulated_anchors.h"
#include "platform/device/simulator/headset/simulated_hands.h"
#include "platform/device/simulator/headset/simulated_meshing.h"
#include "platform/device/simulator/headset/simulated_screencast.h"
#include "platform/device/simulator/headset/simulated_system.h"
#include "platform/device/simulator/headset/simulated_tracking.h"
#include "platform/device/simulator/headset/simulated_updates.h"
#include "platform/device/simulator/headset/wearer_controls.h"
#include "platform/device/simulator/headset/wearer_sight.h"

namespace corvane {

class SimulatedHeadset final : public IHeadset {
public:
    explicit SimulatedHeadset(SimulatedDevice& device)
        : memory(device.Root()),
          tracking(device, memory),
          system(device, memory, tracking),
          anchors(device, memory, tracking),
          screencast(device, memory),
          updates(device, memory),
          hands(device, memory, tracking, system, keys),
          meshing(device, memory, tracking),
          sight(device, memory) {}

    SimulatedSystem& System() override { return system; }
    SimulatedTracking& Tracking() override { return tracking; }
    SimulatedAnchors& Anchors() override { return anchors; }
    SimulatedScreencast& Screencast() override { return screencast; }
    SimulatedUpdates& Updates() override { return updates; }
    SimulatedHands& Hands() override { return hands; }
    SimulatedMeshing* Meshing() override { return &meshing; }

    HeadsetMemory& Memory() { return memory; }
    SimulatorKeys& Keys() { return keys; }

private:
    HeadsetMemory memory;
    SimulatorKeys keys;
    SimulatedTracking tracking;
    WearerControls controls{tracking, keys};
    SimulatedSystem system;
    SimulatedAnchors anchors;
    SimulatedScreencast screencast;
    SimulatedUpdates updates;
    SimulatedHands hands;
    SimulatedMeshing meshing;
    WearerSight sight;
};

}  // namespace corvane
