/*
 * Keeps anchors in two places: `loaded` maps the handles given out to anchors, and the headset's
 * memory holds those that were persisted. Calls on anchors pass through Begin, which settles the
 * result at the start; the asynchronous ones then wait before they act on it. Poses are stored in
 * the room's frame and converted on the way in and out, so an anchor keeps its place when the
 * tracking space moves.
 */
#include "platform/device/simulator/headset/simulated_anchors.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>

#include "engine/tasks/waits.h"

namespace corvane {
namespace {

// Zero padding keeps the length at 32 hexadecimal digits, without hyphens. Anchors are matched by
// comparing this text exactly.
std::string NewUuid() {
    std::random_device random;
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
}

}  // namespace

SimulatedAnchors::SimulatedAnchors(SimulatedDevice& device, HeadsetMemory& memory, const SimulatedTracking& tracking)
    : HeadsetPart(device, memory), tracking(tracking) {}

Task<PxrResult> SimulatedAnchors::StartSenseDataProvider(CancellationToken token) {
    const auto error = Record("StartSenseDataProvider");
    // The state changes before the wait, so calls made in the meantime already find the provider
    // running.
    if (!error) providerState = SenseDataProviderState::Running;
    co_await Delay(OperationTime, token);
    co_return static_cast<PxrResult>(error.value_or(0));
}

void SimulatedAnchors::StopSenseDataProvider() {
    if (!Record("StopSenseDataProvider")) providerState = SenseDataProviderState::Stopped;
}

Task<AnchorQuery> SimulatedAnchors::QuerySpatialAnchorAsync(std::optional<std::vector<std::string>> uuids,
                                                            CancellationToken token) {
    AnchorQuery query{Begin("QuerySpatialAnchorAsync")};
    co_await Delay(OperationTime, token);
    if (query.Result != PxrResult::SUCCESS) co_return query;
    // Memory is read after the wait, so an anchor persisted in the meantime is found too.
    for (const PersistedAnchor& anchor : memory.Anchors) {
        if (!uuids || std::ranges::count(*uuids, anchor.Uuid) > 0) query.Handles.push_back(Load(anchor));
    }
    co_return query;
}

Task<AnchorCreation> SimulatedAnchors::CreateSpatialAnchorAsync(TrackedPose pose, CancellationToken token) {
    const PxrResult result = Begin("CreateSpatialAnchorAsync");
    co_await Delay(OperationTime, token);
    if (result != PxrResult::SUCCESS) co_return AnchorCreation{result};
    // The new anchor is only loaded. It enters the headset's memory when it is persisted.
    const PersistedAnchor anchor{NewUuid(), tracking.ToRoom(pose)};
    co_return AnchorCreation{result, Load(anchor), anchor.Uuid};
}

Task<PxrResult> SimulatedAnchors::PersistSpatialAnchorAsync(AnchorHandle handle, CancellationToken token) {
    return SetPersisted("PersistSpatialAnchorAsync", handle, true, token);
}

Task<PxrResult> SimulatedAnchors::UnPersistSpatialAnchorAsync(AnchorHandle handle, CancellationToken token) {
    return SetPersisted("UnPersistSpatialAnchorAsync", handle, false, token);
}

// The name is taken by value because a coroutine may outlive its caller's arguments, and both
// callers pass a temporary.
Task<PxrResult> SimulatedAnchors::SetPersisted(std::string call, AnchorHandle handle, bool isPersisted,
                                               CancellationToken token) {
    const PxrResult result = Begin(call, handle);
    // Copied before the wait, during which DestroyAnchor may remove the handle.
    const PersistedAnchor anchor = result == PxrResult::SUCCESS ? loaded.at(handle) : PersistedAnchor();
    co_await Delay(OperationTime, token);
    if (result != PxrResult::SUCCESS) co_return result;

    // Erasing first keeps one entry per UUID, even when an anchor is persisted twice. Unpersisting
    // one that is not there changes nothing.
    std::erase_if(memory.Anchors, [&](const PersistedAnchor& each) { return each.Uuid == anchor.Uuid; });
    if (isPersisted) memory.Anchors.push_back(anchor);
    memory.Save();
    co_return result;
}

AnchorLocation SimulatedAnchors::LocateAnchor(AnchorHandle handle) {
    const PxrResult result = Begin("LocateAnchor", handle);
    return {result, result == PxrResult::SUCCESS ? tracking.FromRoom(loaded.at(handle).Pose) : TrackedPose()};
}

PxrResult SimulatedAnchors::DestroyAnchor(AnchorHandle handle) {
    const PxrResult result = Begin("DestroyAnchor", handle);
    // Only the handle goes. A persisted anchor stays in memory, and a later query loads it under a
    // new handle.
    if (result == PxrResult::SUCCESS) loaded.erase(handle);
    return result;
}

// The order matters: the call is journalled even if it is then refused, and an error set for it
// wins over the state of the provider, which in turn wins over an unknown handle.
PxrResult SimulatedAnchors::Begin(const std::string& call, std::optional<AnchorHandle> handle) {
    if (const auto error = Record(call, handle ? Json{{"handle", *handle}} : Json::object())) {
        return static_cast<PxrResult>(*error);
    }
    if (providerState != SenseDataProviderState::Running) return PxrResult::ERROR_PROVIDER_NOT_RUNNING;
    return handle && !loaded.contains(*handle) ? PxrResult::ERROR_HANDLE_INVALID : PxrResult::SUCCESS;
}

// An anchor that is already loaded keeps its handle, so repeated queries do not pile up handles
// for the same UUID.
AnchorHandle SimulatedAnchors::Load(const PersistedAnchor& anchor) {
    for (const auto& [handle, each] : loaded) {
        if (each.Uuid == anchor.Uuid) return handle;
    }
    loaded.emplace(++lastHandle, anchor);
    return lastHandle;
}

}  // namespace corvane
