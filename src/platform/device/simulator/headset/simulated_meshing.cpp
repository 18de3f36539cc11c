/*
 * Start scans the room once and sorts the blocks by distance from the head; a timer then reveals a
 * few more with each report. The blocks stay in the room's frame, and only the copies that are
 * sent are converted. `reportedCount` divides the blocks already sent from those still to come.
 */
#include "platform/device/simulator/headset/simulated_meshing.h"

#include <algorithm>

#include "platform/device/simulator/headset/room_scan.h"

namespace corvane {

SimulatedMeshing::SimulatedMeshing(SimulatedDevice& device, HeadsetMemory& memory, const SimulatedTracking& tracking)
    : HeadsetPart(device, memory), tracking(tracking) {
    AddCommand("meshing", [this](JsonFields&, Json& answer) {
        answer.update({{"running", IsRunning()},
                       {"lod", EnumName(MeshLod)},
                       {"blocks", blocks.size()},
                       {"reported", reportedCount}});
    });
}

void SimulatedMeshing::Start() {
    // A second start is not even journalled, and a failed one leaves the scan stopped.
    if (IsRunning() || Record("StartSceneMeshing", {{"lod", EnumName(MeshLod)}})) return;
    blocks = ScanRoom(MeshLod);
    std::ranges::sort(blocks, {}, [this](const PxrSpatialMeshInfo& block) {
        return glm::distance(block.Position, tracking.Head().Position);
    });
    reporting = Timers::Every(Lifetime(), ReportInterval, [this] { Report(); });
}

void SimulatedMeshing::Stop() {
    if (Record("StopSceneMeshing")) return;
    reporting.Dispose();
    blocks.clear();
    // After this, the next start reports every block as added again.
    reportedCount = 0;
}

void SimulatedMeshing::Report() {
    const TrackedPose before = std::exchange(reportedOrigin, memory.Origin);
    const bool hasMoved = before.Position != reportedOrigin.Position || before.Rotation != reportedOrigin.Rotation;
    const std::size_t known = std::exchange(reportedCount, std::min(reportedCount + BlocksPerReport, blocks.size()));

    std::vector<PxrSpatialMeshInfo> changes;
    // With 14 blocks, the reports bring 6, 6 and 2. If the origin moves before the second, that
    // one sends the first six as updated and the next six as added.
    for (std::size_t index = hasMoved ? 0 : known; index < reportedCount; ++index) {
        PxrSpatialMeshInfo& block = changes.emplace_back(blocks[index]);
        const TrackedPose pose = tracking.FromRoom({block.Position, block.Rotation});
        block.Position = pose.Position;
        block.Rotation = pose.Rotation;
        block.State = index < known ? MeshChangeState::Updated : MeshChangeState::Added;
    }
    // The timer runs on after the last block, to notice later moves, but sends nothing while there
    // are none.
    if (!changes.empty()) SpatialMeshDataUpdated.Emit(changes);
}

}  // namespace corvane
