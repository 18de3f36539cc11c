/*
 * Turns an indexed mesh into one in which each triangle has three vertices of its own, and
 * measures the area of such meshes. Neighbouring triangles cannot share a vertex, because it may
 * need different corner coordinates in each of them.
 */
#include "headset/meshing/wireframe_mesh_utility.h"

#include <stdexcept>

#include "engine/text/format.h"

namespace corvane::WireframeMeshUtility {

std::shared_ptr<Mesh> MakeWireframeMesh(std::span<const Vector3> vertices, std::span<const std::uint16_t> triangles) {
    // Barycentric; the shader derives the third coordinate.
    constexpr Vector2 Corners[] = {{1, 0}, {0, 1}, {0, 0}};

    if (vertices.empty() || triangles.empty()) return nullptr;
    if (triangles.size() % 3 != 0) {
        throw std::invalid_argument(Format("{0} indices do not make whole triangles", triangles.size()));
    }
    MeshData data;
    for (const std::uint16_t index : triangles) {
        if (index >= vertices.size()) {
            throw std::invalid_argument(Format("The index {0} is beyond the {1} vertices", index, vertices.size()));
        }
        // Also the number of the new vertex, so 6 indices over 4 vertices give 6 positions. It is
        // wider than the 16-bit input because the copies can outnumber what that can count.
        const auto corner = static_cast<std::uint32_t>(data.Indices.size());
        data.Positions.push_back(vertices[index]);
        data.Uvs.push_back(Corners[corner % 3]);
        data.Indices.push_back(corner);
    }
    return std::make_shared<Mesh>(std::move(data), "WireframeMesh");
}

float SurfaceArea(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    const auto corner = [&](std::size_t index) { return data.Positions[data.Indices[index]]; };
    float area = 0;
    for (std::size_t first = 0; first + 2 < data.Indices.size(); first += 3) {
        // The cross product is as long as twice the triangle's area: legs of 3 and 4 at a right
        // angle give 12, and so 6.
        area += glm::length(glm::cross(corner(first + 1) - corner(first), corner(first + 2) - corner(first))) / 2;
    }
    return area;
}

}  // namespace corvane::WireframeMeshUtility
