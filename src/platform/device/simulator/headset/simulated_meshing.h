// Scans the simulated room: it reports the blocks bit by bit, outwards from the wearer, and again whenever the tracking
// space moves.
#pragma once

#include "platform/device/scene_meshing.h"
#include "platform/device/simulator/headset/simulated_tracking.h"

namespace corvane {

class SimulatedMeshing final : public ISceneMeshing, public HeadsetPart {
public:
    static constexpr Seconds ReportInterval{0.1};
    static constexpr std::size_t BlocksPerReport = 6;

    SimulatedMeshing(SimulatedDevice& device, HeadsetMemory& memory, const SimulatedTracking& tracking);

    void Start() override;
    void Stop() override;
    bool IsRunning() const override { return reporting.IsActive(); }

private:
    void Report();

    const SimulatedTracking& tracking;
    std::vector<PxrSpatialMeshInfo> blocks;
    std::size_t reportedCount = 0;
    TrackedPose reportedOrigin;
    Subscription reporting;
};

}  // namespace corvane
