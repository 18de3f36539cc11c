// While the operator has meshing switched on, draws the headset's scan of the room as a wireframe, coloured by the kind
// of surface, and tells how much of each kind there is.
#pragma once

#include <map>

#include "headset/meshing/spatial_mesh_object.h"
#include "model/headset/headset_modes.h"
#include "platform/device/scene_meshing.h"

namespace corvane {

class SpatialMeshing final : public Component {
public:
    // The pause between two passes over all blocks, and the most frames over which one is spread.
    static constexpr Seconds MeshUpdateInterval{0.05};
    static constexpr std::size_t FramesPerPass = 30;
    static constexpr float WireWidth = 1;
    // How many unused objects are kept. Any number may be in use.
    static constexpr std::size_t ObjectPoolMaxSize = 200;

    // Null for a headset that cannot scan.
    explicit SpatialMeshing(ISceneMeshing* subsystem) : xrMeshSubsystem(subsystem) {}

    // The statistics, with colour tags.
    const Event<std::string>& OnMeshingTextChanged() const { return meshingTextChanged; }

private:
    using Block = std::shared_ptr<const PxrSpatialMeshInfo>;

    void Start() override;
    void OnDestroyed() override { Deactivate(); }

    void OnMeshingModeChanged(HeadsetMeshingMode meshingMode);
    void Activate();
    void Deactivate();

    void OnMeshDataUpdated(const std::vector<PxrSpatialMeshInfo>& blocks);
    void RemoveBlock(const MeshBlockId& id);

    Task<> UpdateMeshes();
    Task<> RunPass();
    void Draw(const PxrSpatialMeshInfo& block);
    void PublishStatistics();

    SpatialMeshObject& TakeFromPool();
    void ReturnToPool(SpatialMeshObject& object);

    ISceneMeshing* xrMeshSubsystem;
    // Every block that exists, whether it has been drawn or not.
    std::map<MeshBlockId, Block> meshesAwaitingDraw;
    std::map<MeshBlockId, Handle<SpatialMeshObject>> spawnedMeshes;
    std::map<MeshBlockId, float> meshAreas;
    std::vector<Handle<SpatialMeshObject>> meshPool;
    std::shared_ptr<Material> meshMaterial = Material::Create(Shader::Get("Wireframe"), "Spatial mesh");
    Event<std::string> meshingTextChanged;
    Subscription meshData;
    Task<> meshUpdate;
};

}  // namespace corvane
