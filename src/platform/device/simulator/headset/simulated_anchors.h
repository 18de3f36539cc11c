// Spatial anchors in the simulated room. Their operations take time, as on a real headset.
#pragma once

#include <map>

#include "platform/device/simulator/headset/simulated_tracking.h"

namespace corvane {

// Querying, creating, persisting, locating and destroying need a running provider and otherwise
// give ERROR_PROVIDER_NOT_RUNNING. Stopping it keeps the loaded anchors, so their handles work
// again after the next start.
class SimulatedAnchors final : public ISpatialAnchors, public HeadsetPart {
public:
    static constexpr Seconds OperationTime{0.25};

    SimulatedAnchors(SimulatedDevice& device, HeadsetMemory& memory, const SimulatedTracking& tracking);

    Task<PxrResult> StartSenseDataProvider(CancellationToken token) override;
    void StopSenseDataProvider() override;
    SenseDataProviderState GetSenseDataProviderState() override { return providerState; }

    // Without a list, every persisted anchor is returned; an empty list matches none.
    Task<AnchorQuery> QuerySpatialAnchorAsync(std::optional<std::vector<std::string>> uuids,
                                              CancellationToken token) override;
    Task<AnchorCreation> CreateSpatialAnchorAsync(TrackedPose pose, CancellationToken token) override;
    Task<PxrResult> PersistSpatialAnchorAsync(AnchorHandle handle, CancellationToken token) override;
    Task<PxrResult> UnPersistSpatialAnchorAsync(AnchorHandle handle, CancellationToken token) override;
    AnchorLocation LocateAnchor(AnchorHandle handle) override;
    PxrResult DestroyAnchor(AnchorHandle handle) override;

private:
    // Journals a call and tells whether it can be carried out.
    PxrResult Begin(const std::string& call, std::optional<AnchorHandle> handle = std::nullopt);
    Task<PxrResult> SetPersisted(std::string call, AnchorHandle handle, bool isPersisted, CancellationToken token);
    AnchorHandle Load(const PersistedAnchor& anchor);

    // Must outlive this object, which converts poses through it on each creation and location.
    const SimulatedTracking& tracking;
    SenseDataProviderState providerState = SenseDataProviderState::Stopped;
    // Anchors with a handle, persisted or not, with their poses in the room's frame.
    std::map<AnchorHandle, PersistedAnchor> loaded;
    // Raised before use, so the first handle is 1. Numbers of destroyed anchors are not given out
    // again.
    AnchorHandle lastHandle = 0;
};

}  // namespace corvane
