/*
 * Builds the simulated room once as two meshes, the floor and all the rest, and then keeps them
 * placed around the wearer's eye. The floor is apart because only its material carries the tile
 * texture. Light is computed per vertex while the faces are laid out, so the unlit material needs
 * no lamps in the scene. After that, a frame costs only a change of transform and of the active
 * flag.
 */
#include "platform/device/simulator/headset/see_through_view.h"

#include <cmath>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "platform/device/simulator/headset/simulated_headset.h"
#include "platform/device/simulator/headset/simulated_room.h"

namespace corvane {
namespace {

// The room is blown up around the eye by this factor. It looks the same, but like a camera's picture it hides nothing.
constexpr float Magnification = 16;
// Shading changes only from vertex to vertex, so this sets how fine it gets: an edge of 16 has 32
// cells, one of 0.3 has a single cell.
constexpr float ShadeCellSize = 0.5f;
// The floor runs from -8 to 8, so its texture coordinates run from -5 to 5, which makes ten tiles
// each way.
constexpr float FloorTileSize = 1.6f;

// The light is painted into the vertices: the room is to look the same whatever sky the operator picks for the vehicle.
float Brightness(Vector3 point, Vector3 normal) {
    // Surfaces facing up are brightest, and light falls off towards corners and away from the
    // middle. The middle of the floor gets 0.94 * 1.2, about 1.13; beside the middle of a side
    // wall it gets 0.94 * 0.76 * 1.01, about 0.72.
    static const Bounds interior = SimulatedRoom::Interior();
    const Vector3 clearance = glm::max(interior.Extents - glm::abs(point - interior.Center), 0.f);
    float light = 0.8f + 0.14f * normal.y - 0.06f * std::abs(normal.x);
    for (int axis = 0; axis < 3; ++axis) {
        // The axis of the normal is left out: the floor has no clearance along y anywhere, and
        // would be darkened as a whole instead of only near the walls.
        if (normal[axis] == 0) light *= 1 - 0.24f * std::exp(-clearance[axis] / 0.7f);
    }
    const float spotlight = std::exp(-(point.x * point.x + point.z * point.z) / 22);
    return light * (1 + 0.2f * spotlight);
}

Vector4 Shade(const RoomBlock& block, Vector3 point, Vector3 normal) {
    const bool shines = block.Surface == RoomSurface::Lamp || block.Surface == RoomSurface::Window;
    const Color color = block.Color * (shines ? 1 : Brightness(point, normal));
    // The power turns display colours into roughly linear ones. It comes after the brightness, so
    // a factor of 0.76 ends up as about 0.55.
    return {glm::pow(Vector3(color.R, color.G, color.B), Vector3(2.2f)), 1};
}

// A grid of vertices over one side of the block.
void AddFace(MeshData& mesh, const RoomBlock& block, int axis, float side) {
    // Turning only `across` with the side keeps the cross product of `across` and `along` on the
    // normal, so both sides can share one order of triangle corners.
    Vector3 normal(0), across(0), along(0);
    normal[axis] = side;
    across[(axis + 1) % 3] = block.Box.Size()[(axis + 1) % 3] * side;
    along[(axis + 2) % 3] = block.Box.Size()[(axis + 2) % 3];
    const Vector3 corner = block.Box.Center + normal * block.Box.Extents - (across + along) / 2.f;

    const Bounds interior = SimulatedRoom::Interior();
    // The wall from x = 8 to 8.2 keeps its face at 8, which looks inwards, and loses the one at
    // 8.2. Undersides of furniture on the floor and backs against a wall go the same way. The
    // small margin absorbs rounding.
    if ((corner[axis] - interior.Center[axis]) * side >= interior.Extents[axis] - 0.001f) return;  // It faces outwards.

    const auto cells = [](Vector3 edge) {
        // Rounding up gives every edge of positive length at least one cell. Blocks must not be
        // flat, since the counts are divisors below.
        return static_cast<std::uint32_t>(std::ceil(glm::length(edge) / ShadeCellSize));
    };
    const std::uint32_t columns = cells(across), rows = cells(along);
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.Positions.size());
            const Vector3 point =
                corner + across * (float(column) / float(columns)) + along * (float(row) / float(rows));
            mesh.Positions.push_back(point);
            mesh.Normals.push_back(normal);
            mesh.Uvs.push_back(Vector2(point.x, point.z) / FloorTileSize);
            mesh.Colors.push_back(Shade(block, point, normal));
            if (row == rows || column == columns) continue;
            // A row holds columns + 1 vertices, so this is the neighbour of `here` in the next
            // row. With two columns, the first cell of a mesh is made of the triangles 0 1 4 and 0
            // 4 3.
            const std::uint32_t next = here + columns + 1;
            mesh.Indices.insert(mesh.Indices.end(), {here, here + 1, next + 1, here, next + 1, next});
        }
    }
}

// Only two edges carry a joint. Laid side by side, each tile gets its other two from its
// neighbours, and no joint is doubled.
std::shared_ptr<Texture> FloorTile() {
    constexpr int Size = 256;
    constexpr Rgba8 Joint{205, 205, 205, 255};
    auto tile = std::make_shared<Texture>(Size, Size, Rgba8{255, 255, 255, 255});
    for (int at = 0; at < Size; ++at) {
        tile->SetPixel(at, 0, Joint);
        tile->SetPixel(0, at, Joint);
    }
    return tile;
}

void AddSurfaces(SceneObject& room, bool ofTheFloor) {
    MeshData mesh;
    for (const RoomBlock& block : SimulatedRoom::Blocks()) {
        if ((block.Surface == RoomSurface::Floor) != ofTheFloor) continue;
        for (int axis = 0; axis < 3; ++axis) {
            for (const float side : {-1.f, 1.f}) AddFace(mesh, block, axis, side);
        }
    }
    const std::string name = ofTheFloor ? "Room floor" : "Room";
    const auto material = Material::Create(Shader::Get("Unlit"), name);
    if (ofTheFloor) material->SetTexture("_BaseMap", FloorTile());
    room.CreateChild(name).AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(mesh), name), material);
}

}  // namespace

void SeeThroughView::OnCreated() {
    // It starts inactive, so that nothing shows before LateUpdate has asked whether see-through is
    // on.
    room = Object().CreateChild("Room", Activity::Inactive);
    room->Transform().SetLocalScale(Vector3(Magnification));
    AddSurfaces(*room, /*ofTheFloor=*/true);
    AddSurfaces(*room, /*ofTheFloor=*/false);
}

void SeeThroughView::LateUpdate() {
    room->SetActive(headset.System().IsSeeThroughEnabled());
    const Vector3 eye = headset.Tracking().HeadPose().Position;
    const TrackedPose centre = headset.Tracking().FromRoom({});
    // A point of the room lands in its true direction from the eye but 16 times as far away. With
    // the eye 1.6 above the room's centre, the centre goes to 1.6 - 1.6 * 16 = -24, which is 25.6
    // below the eye.
    room->Transform().SetPositionAndRotation(eye + (centre.Position - eye) * Magnification, centre.Rotation);
}

}  // namespace corvane
