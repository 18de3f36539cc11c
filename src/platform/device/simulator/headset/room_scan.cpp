#include "platform/device/simulator/headset/room_scan.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/device/simulator/headset/simulated_room.h"

namespace corvane {
namespace {

// By PxrMeshLod.
constexpr float CellSizes[] = {1.4f, 0.8f, 0.45f};
constexpr float BlockSize = 4;
constexpr float Tolerance = 0.005f;

PxrSemanticLabel LabelOf(RoomSurface surface) {
    using enum PxrSemanticLabel;
    // In the order of RoomSurface.
    constexpr PxrSemanticLabel Labels[] = {Floor, Ceiling, Wall,   Door, Window, Table,  Sofa,
                                           Chair, Cabinet, Screen, Lamp, Plant,  WallArt};
    return Labels[static_cast<std::size_t>(surface)];
}

bool Touches(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThan(glm::abs(a.Center - b.Center), a.Extents + b.Extents + Tolerance));
}

class RoomScan {
public:
    explicit RoomScan(PxrMeshLod lod) : cellSize(CellSizes[static_cast<std::size_t>(lod)]) {
        // Panels, slats and frames are too fine for a scan, which sees the wall behind them.
        for (const RoomBlock& solid : SimulatedRoom::Blocks()) {
            const bool isTrim = solid.Surface == RoomSurface::Wall && Touches(interior, {solid.Box.Center});
            if (!isTrim) solids.push_back(solid);
        }
    }

    std::vector<PxrSpatialMeshInfo> Run() {
        for (const RoomBlock& solid : solids) {
            for (int axis = 0; axis < 3; ++axis) {
                for (const float side : {-1.f, 1.f}) ScanFace(solid, axis, side);
            }
        }
        std::vector<PxrSpatialMeshInfo> found;
        found.reserve(blocks.size());
        for (auto& [id, block] : blocks) found.push_back(std::move(block));
        return found;
    }

private:
    bool IsFree(Vector3 point) const {
        const Bounds probe{point};
        return Touches(interior, probe) &&
               std::ranges::none_of(solids, [&](const RoomBlock& solid) { return Touches(solid.Box, probe); });
    }

    // The lines that divide a face: where blocks meet, where something stands on it, and then as the detail asks.
    std::vector<float> Cuts(const Bounds& face, int axis) const {
        const float from = face.Min()[axis], to = face.Max()[axis];
        std::vector<float> edges{to};
        for (auto block = static_cast<int>(std::ceil(from / BlockSize)); float(block) * BlockSize < to; ++block)
            edges.push_back(float(block) * BlockSize);
        for (const RoomBlock& solid : solids) {
            if (Touches(solid.Box, face)) edges.insert(edges.end(), {solid.Box.Min()[axis], solid.Box.Max()[axis]});
        }
        std::ranges::sort(edges);

        std::vector<float> cuts{from};
        for (const float edge : edges) {
            const float start = cuts.back();
            if (edge < start + Tolerance || edge > to + Tolerance) continue;
            const int cells = static_cast<int>(std::ceil((edge - start) / cellSize));
            for (int cell = 1; cell <= cells; ++cell) cuts.push_back(Lerp(start, edge, float(cell) / float(cells)));
        }
        return cuts;
    }

    void ScanFace(const RoomBlock& solid, int axis, float side) {
        Vector3 normal(0);
        normal[axis] = side;
        const Bounds face{solid.Box.Center + normal * solid.Box.Extents, solid.Box.Extents * (1.f - glm::abs(normal))};
        const int across = (axis + 1) % 3, along = (axis + 2) % 3;
        const std::vector<float> columns = Cuts(face, across), rows = Cuts(face, along);
        const auto corner = [&](std::size_t column, std::size_t row) {
            Vector3 point = face.Center;
            point[across] = columns[column];
            point[along] = rows[row];
            return point;
        };

        for (std::size_t row = 1; row < rows.size(); ++row) {
            for (std::size_t column = 1; column < columns.size(); ++column) {
                std::array cell{corner(column - 1, row - 1), corner(column, row - 1), corner(column, row),
                                corner(column - 1, row)};
                if (side < 0) std::ranges::reverse(cell);
                const Vector3 justAbove = (cell[0] + cell[2]) / 2.f + normal * (2 * Tolerance);
                if (IsFree(justAbove)) AddCell(BlockAt(justAbove, LabelOf(solid.Surface)), cell);
            }
        }
    }

    PxrSpatialMeshInfo& BlockAt(Vector3 point, PxrSemanticLabel label) {
        const Vector3 index = glm::floor((Vector3(point.x, 0, point.z) - interior.Min()) / BlockSize);
        const MeshBlockId id{static_cast<std::uint64_t>(label), static_cast<std::uint64_t>(index.x * 1000 + index.z)};
        const Vector3 centre = interior.Min() + (index + 0.5f) * BlockSize;
        return blocks.try_emplace(id, PxrSpatialMeshInfo{.Uuid = id, .Position = centre, .Labels = {label}})
            .first->second;
    }

    static void AddCell(PxrSpatialMeshInfo& block, const std::array<Vector3, 4>& cell) {
        for (const std::size_t corner : {0, 1, 2, 0, 2, 3}) {
            block.Indices.push_back(static_cast<std::uint16_t>(block.Vertices.size() + corner));
        }
        for (const Vector3& point : cell) block.Vertices.push_back(point - block.Position);
    }

    float cellSize;
    Bounds interior = SimulatedRoom::Interior();
    std::vector<RoomBlock> solids;
    std::map<MeshBlockId, PxrSpatialMeshInfo> blocks;
};

}  // namespace

std::vector<PxrSpatialMeshInfo> ScanRoom(PxrMeshLod lod) {
    return RoomScan(lod).Run();
}

}  // namespace corvane
