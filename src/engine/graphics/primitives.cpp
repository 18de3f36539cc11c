/*
 * Builds meshes from quads or, for the sphere, from a grid of latitude and longitude. The flat
 * shapes leave their normals for Mesh to compute, while Sphere supplies its own.
 */
#include "engine/graphics/primitives.h"

#include <glm/gtc/constants.hpp>

namespace corvane::Primitives {
namespace {

// The vectors right and up reach from the centre to the edges, so they span half the size. The
// face looks along cross(up, right).
void AddFace(MeshData& mesh, Vector3 center, Vector3 right, Vector3 up) {
    mesh.AddQuad({center - right + up, center + right + up, center + right - up, center - right - up});
}

}  // namespace

std::shared_ptr<Mesh> Quad(Vector2 size) {
    MeshData mesh;
    AddFace(mesh, Vector3(0), {size.x / 2, 0, 0}, {0, size.y / 2, 0});
    return std::make_shared<Mesh>(std::move(mesh), "Quad");
}

std::shared_ptr<Mesh> Plane(float size) {
    MeshData mesh;
    AddFace(mesh, Vector3(0), {size / 2, 0, 0}, {0, 0, size / 2});
    return std::make_shared<Mesh>(std::move(mesh), "Plane");
}

std::shared_ptr<Mesh> Box(Vector3 size) {
    using namespace Directions;
    MeshData mesh;
    const Vector3 half = size / 2.f;
    for (const Vector3& normal : {Right, -Right, Up, -Up, Forward, -Forward}) {
        // This must not be parallel to the normal, or the cross product would be zero. For size
        // (2, 4, 6) and normal (1, 0, 0) the centre is (1, 0, 0), right is (0, 0, 3) and up is (0,
        // 2, 0).
        const Vector3 up = normal.y == 0 ? Up : Forward;
        AddFace(mesh, normal * half, glm::cross(normal, up) * half, up * half);
    }
    return std::make_shared<Mesh>(std::move(mesh), "Box");
}

std::shared_ptr<Mesh> Sphere(float radius, int rings) {
    MeshData mesh;
    const int segments = rings * 2;
    for (int ring = 0; ring <= rings; ++ring) {
        // The last column repeats the positions of the first with u at 1 instead of 0, so the
        // texture does not run backwards across the final segment.
        for (int segment = 0; segment <= segments; ++segment) {
            const Vector2 uv(float(segment) / float(segments), float(ring) / float(rings));
            const Vector2 angle = uv * Vector2(2, 1) * glm::pi<float>();
            const Vector3 normal(std::sin(angle.y) * std::cos(angle.x), std::cos(angle.y),
                                 std::sin(angle.y) * std::sin(angle.x));
            const auto at = std::uint32_t(mesh.Positions.size()), below = at + segments + 1;
            mesh.Positions.push_back(normal * radius);
            mesh.Normals.push_back(normal);
            mesh.Uvs.push_back(uv);
            // The last row and column have no further neighbours to form a cell with.
            if (ring == rings || segment == segments) continue;
            mesh.Indices.insert(mesh.Indices.end(), {at, at + 1, below + 1, at, below + 1, below});
        }
    }
    return std::make_shared<Mesh>(std::move(mesh), "Sphere");
}

}  // namespace corvane::Primitives
