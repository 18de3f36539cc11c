// The headset's scan of its surroundings, which it reports as blocks of triangles.
#pragma once

#include <array>

#include "engine/streams/event.h"
#include "platform/device/headset.h"

namespace corvane {

enum class PxrMeshLod { Low, Medium, High };
CORVANE_ENUM_NAMES(PxrMeshLod, Low, Medium, High)

enum class MeshChangeState { Added, Updated, Removed, Unchanged };

// A port may pass on further labels of its SDK as numbers.
enum class PxrSemanticLabel {
    Unknown,
    Floor,
    Ceiling,
    Wall,
    Door,
    Window,
    Table,
    Sofa,
    Chair,
    Cabinet,
    Lamp,
    Plant,
    WallArt,
    Screen = 17
};
CORVANE_ENUM_NAMES(PxrSemanticLabel, Unknown, Floor, Ceiling, Wall, Door, Window, Table, Sofa, Chair, Cabinet, Lamp,
                   Plant, WallArt, Screen)

using MeshBlockId = std::array<std::uint64_t, 2>;

struct PxrSpatialMeshInfo {
    MeshBlockId Uuid{};
    MeshChangeState State = MeshChangeState::Added;
    // In the tracking space. The vertices are relative to them.
    Vector3 Position{0};
    Quaternion Rotation = NoRotation;
    std::vector<std::uint16_t> Indices;
    std::vector<Vector3> Vertices;
    std::vector<PxrSemanticLabel> Labels;
};

class ISceneMeshing {
public:
    virtual ~ISceneMeshing() = default;

    // Every start scans afresh, at the level of detail that was set before it.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;

    PxrMeshLod MeshLod = PxrMeshLod::Low;
    Event<std::vector<PxrSpatialMeshInfo>> SpatialMeshDataUpdated;
};

}  // namespace corvane
