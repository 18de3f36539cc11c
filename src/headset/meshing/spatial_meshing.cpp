/*
 * Collects the blocks that the headset's scan reports and draws them at its own pace.
 * OnMeshDataUpdated only records the newest state of each block; the task UpdateMeshes goes over
 * the recorded blocks again and again, and RunPass spreads each pass over several frames. Draw
 * gives a block a scene object, from the pool if it has one, and PublishStatistics sums the areas
 * by label. Deactivate empties all of this, so each activation starts from nothing.
 */
#include "headset/meshing/spatial_meshing.h"

#include <algorithm>

#include "engine/tasks/waits.h"
#include "headset/meshing/wireframe_mesh_utility.h"
#include "headset/system_log.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

constexpr Color DefaultMeshColor = Color::Black();
constexpr std::pair<PxrSemanticLabel, Color> SemanticLabelColors[] = {
    {PxrSemanticLabel::Wall, {0.5f, 0.5f, 0.5f}}, {PxrSemanticLabel::Floor, {0, 0, 1}},
    {PxrSemanticLabel::Window, {1, 0, 0}},        {PxrSemanticLabel::Screen, {1, 0.92156863f, 0.015686275f}},
    {PxrSemanticLabel::Ceiling, {1, 1, 1}},       {PxrSemanticLabel::Door, {0, 1, 0}},
    {PxrSemanticLabel::Unknown, {1, 0, 1}},
};

Color ColorOf(PxrSemanticLabel label) {
    for (const auto& [known, color] : SemanticLabelColors) {
        if (known == label) return color;
    }
    return DefaultMeshColor;
}

// Only the first label counts, for the colour as well as for the statistics.
PxrSemanticLabel LabelOf(const PxrSpatialMeshInfo& block) {
    return block.Labels.empty() ? PxrSemanticLabel::Unknown : block.Labels.front();
}

PxrMeshLod LodOf(HeadsetMeshingMode meshingMode) {
    switch (meshingMode) {
        case HeadsetMeshingMode::Low: return PxrMeshLod::Low;
        case HeadsetMeshingMode::Medium: return PxrMeshLod::Medium;
        case HeadsetMeshingMode::High: return PxrMeshLod::High;
    }
    throw std::out_of_range(Format("meshingMode is out of range: {0}", meshingMode));
}

void LogInfo(const std::string& message) {
    SystemLog::Info("[SpatialMesh] {0}", message);
}

void LogError(const std::string& message) {
    SystemLog::Error("[SpatialMesh] {0}", message);
}

}  // namespace

void SpatialMeshing::Start() {
    Follow(Lifetime(), &VeloraState::HeadsetState, &HeadsetState::MeshingMode,
           [this](HeadsetMeshingMode mode) { OnMeshingModeChanged(mode); });
    Follow(Lifetime(), &VeloraState::HeadsetState, &HeadsetState::MeshingEnabled,
           [this](bool enabled) { enabled ? Activate() : Deactivate(); });
}

void SpatialMeshing::OnMeshingModeChanged(HeadsetMeshingMode meshingMode) {
    if (!xrMeshSubsystem) return;
    // Also while meshing is off, so that the next scan is as the operator chose.
    xrMeshSubsystem->MeshLod = LodOf(meshingMode);
    if (xrMeshSubsystem->IsRunning()) {
        // A running scan is restarted to take up the new detail. This also discards the blocks
        // drawn so far.
        Deactivate();
        Activate();
    }
    LogInfo(Format("Meshing mode changed to: {0}", xrMeshSubsystem->MeshLod));
}

void SpatialMeshing::Activate() {
    if (!xrMeshSubsystem) return LogError("XR Mesh Subsystem not found.");
    xrMeshSubsystem->Start();
    if (!xrMeshSubsystem->IsRunning()) return LogError("XR Mesh Subsystem not running.");

    meshUpdate = UpdateMeshes();
    meshData.Dispose();
    meshData = xrMeshSubsystem->SpatialMeshDataUpdated.Subscribe(
        Lifetime(), [this](const std::vector<PxrSpatialMeshInfo>& blocks) { OnMeshDataUpdated(blocks); });
}

void SpatialMeshing::Deactivate() {
    if (!xrMeshSubsystem) return LogInfo("XR Mesh Subsystem not found.");
    if (xrMeshSubsystem->IsRunning()) xrMeshSubsystem->Stop();
    // The subscription and the task go before the containers are emptied, so that neither fills
    // them again.
    meshData.Dispose();
    meshUpdate = {};

    // Objects in use join the unused ones here whatever the pool's limit, since all are destroyed
    // next. The exchanges leave the members empty before that begins.
    for (const auto& [id, object] : std::exchange(spawnedMeshes, {})) meshPool.push_back(object);
    for (const auto& object : std::exchange(meshPool, {})) {
        if (object) object->Object().Destroy();
    }
    meshesAwaitingDraw.clear();
    meshAreas.clear();
}

void SpatialMeshing::OnMeshDataUpdated(const std::vector<PxrSpatialMeshInfo>& blocks) {
    for (const PxrSpatialMeshInfo& block : blocks) {
        if (block.State == MeshChangeState::Removed) {
            RemoveBlock(block.Uuid);
        } else if (block.State != MeshChangeState::Unchanged) {
            // A new object replaces the old one instead of changing it, because a pass under way
            // may still hold the old one. If a block changes several times between two passes,
            // only its last state is drawn.
            meshesAwaitingDraw[block.Uuid] = std::make_shared<PxrSpatialMeshInfo>(block);
        }
    }
}

void SpatialMeshing::RemoveBlock(const MeshBlockId& id) {
    // A block's data and its area must go together: PublishStatistics looks up the data of every
    // block that has an area, and at() throws if it is missing.
    meshesAwaitingDraw.erase(id);
    meshAreas.erase(id);
    // A block that was never drawn has no object, and extract then yields an empty node.
    if (const auto spawned = spawnedMeshes.extract(id)) ReturnToPool(*spawned.mapped());
    PublishStatistics();
}

Task<> SpatialMeshing::UpdateMeshes() {
    try {
        while (true) {
            co_await RunPass();
            // A pass without blocks never waits, so this pause is what keeps the loop from
            // spinning within a single frame.
            co_await Delay(MeshUpdateInterval);
        }
    } catch (const std::exception& error) {
        LogError(Format("Mesh update routine error: {0}", error));
    }
}

Task<> SpatialMeshing::RunPass() {
    std::vector<Block> snapshot;
    snapshot.reserve(meshesAwaitingDraw.size());
    // The map can change while the pass waits for a frame, which would upset a loop over it. The
    // shared pointers keep the data of replaced or removed blocks alive until the pass ends.
    for (const auto& [id, block] : meshesAwaitingDraw) snapshot.push_back(block);
    // Rounded up, so that a pass takes no more than 30 frames: 65 blocks give 94 / 30 = 3 per
    // frame, and thus 22 frames. Without blocks the batch is 0, but then the loop that divides by
    // it does not run.
    const std::size_t batch = (snapshot.size() + FramesPerPass - 1) / FramesPerPass;

    for (std::size_t index = 0; index < snapshot.size(); ++index) {
        try {
            // A block that was removed meanwhile would otherwise stay for good.
            if (meshesAwaitingDraw.contains(snapshot[index]->Uuid)) Draw(*snapshot[index]);
        } catch (const std::exception& error) {
            // A block that fails is logged here, and the pass goes on with the others.
            LogError(Format("Mesh update error: {0}", error));
        }
        if ((index + 1) % batch == 0) co_await NextFrame();
    }
}

void SpatialMeshing::Draw(const PxrSpatialMeshInfo& block) {
    // Made before the map is touched, so that indices refused with an exception leave no entry
    // without an object.
    const auto mesh = WireframeMeshUtility::MakeWireframeMesh(block.Vertices, block.Indices);
    Handle<SpatialMeshObject>& object = spawnedMeshes[block.Uuid];
    if (!object) object = TakeFromPool();

    MeshRenderer& renderer = object->MeshRenderer();
    renderer.SetMesh(mesh);
    renderer.Material()->SetColor("_WireColor", ColorOf(LabelOf(block)));
    renderer.Material()->SetFloat("_WireWidth", WireWidth);
    object->Transform().SetPositionAndRotation(block.Position, block.Rotation);
    if (!mesh) throw std::invalid_argument("The block has no triangles");

    meshAreas[block.Uuid] = WireframeMeshUtility::SurfaceArea(*mesh);
    PublishStatistics();
}

void SpatialMeshing::PublishStatistics() {
    using Total = std::pair<PxrSemanticLabel, float>;
    std::vector<Total> totals;
    for (const auto& [id, area] : meshAreas) {
        // The label comes from the newest data, while the area is that of the last drawing.
        const PxrSemanticLabel label = LabelOf(*meshesAwaitingDraw.at(id));
        // Labels appear in the order in which they are first met. Two walls of 4 and 2.5 m² make
        // one line with 6.5.
        const auto total = std::ranges::find(totals, label, &Total::first);
        (total == totals.end() ? totals.emplace_back(label, 0) : *total).second += area;
    }

    // The second number limits the unused objects that are kept, not the drawn ones, so the first
    // may exceed it.
    std::string text = Format("Spawned meshes: {0} / {1}", spawnedMeshes.size(), ObjectPoolMaxSize);
    for (const auto& [label, area] : totals) {
        text += Format("\n<color={0}>{1}: {2:F2} m²</color>", ColorOf(label).ToHex(), label, area);
    }
    meshingTextChanged.Emit(text);
}

SpatialMeshObject& SpatialMeshing::TakeFromPool() {
    if (meshPool.empty()) {
        SceneObject& object = Object().CreateChild("Mesh block");
        return object.AddComponent<SpatialMeshObject>(object.AddComponent<MeshRenderer>(nullptr, meshMaterial));
    }
    SpatialMeshObject& object = *meshPool.back();
    meshPool.pop_back();
    object.Object().SetActive(true);
    return object;
}

void SpatialMeshing::ReturnToPool(SpatialMeshObject& object) {
    if (meshPool.size() >= ObjectPoolMaxSize) return object.Object().Destroy();
    // An unused object lets go of its mesh, so the pool does not hold on to old geometry. Draw
    // sets the colour, width and place anew on the next use.
    object.MeshRenderer().SetMesh(nullptr);
    object.Object().SetActive(false);
    meshPool.emplace_back(object);
}

}  // namespace corvane
