/*
 * Validates and completes triangle data before a mesh takes it. SetData, which the constructor
 * uses too, runs Check first, then fills in missing normals and sub-meshes, then computes the
 * bounds. The helpers index the lists without checks of their own because Check has passed by
 * then.
 */
#include "engine/graphics/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace corvane {
namespace {

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

void Check(const MeshData& data) {
    const std::size_t vertices = data.Positions.size();
    for (const std::size_t size : {data.Normals.size(), data.Uvs.size(), data.Colors.size(),
                                   data.BlendShape.PositionDeltas.size(), data.BlendShape.NormalDeltas.size()}) {
        Require(size == 0 || size == vertices, "The vertex lists of a mesh differ in length.");
    }
    Require(data.Indices.size() % 3 == 0, "The indices of a mesh do not make whole triangles.");
    // For an empty list max_element returns end(), which must not be dereferenced.
    Require(data.Indices.empty() || *std::max_element(data.Indices.begin(), data.Indices.end()) < vertices,
            "An index of a mesh names no vertex.");
    for (const auto [first, count] : data.SubMeshes) {
        // The sum is taken in 64 bits: in 32 bits 4294967295 + 3 would wrap to 2 and pass.
        Require(first % 3 == 0 && count % 3 == 0 && std::uint64_t(first) + count <= data.Indices.size(),
                "A sub-mesh is not a run of the mesh's triangles.");
    }
}

std::vector<Vector3> NormalsOf(const MeshData& data) {
    std::vector<Vector3> normals(data.Positions.size(), Vector3(0));
    for (std::size_t i = 0; i < data.Indices.size(); i += 3) {
        const auto a = data.Indices[i], b = data.Indices[i + 1], c = data.Indices[i + 2];
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // at a shared corner.
        const Vector3 face = glm::cross(data.Positions[b] - data.Positions[a], data.Positions[c] - data.Positions[a]);
        for (const auto corner : {a, b, c}) normals[corner] += face;
    }
    // Corners of no triangle, or only of triangles without area, sum to zero and cannot be
    // normalized.
    for (Vector3& normal : normals) normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vector3(0, 1, 0);
    return normals;
}

Bounds BoundsOf(const MeshData& data) {
    if (data.Positions.empty()) return {};
    Vector3 min = data.Positions[0], max = min;
    const auto include = [&](const Vector3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    };
    for (const Vector3& position : data.Positions) include(position);
    const auto& deltas = data.BlendShape.PositionDeltas;
    // The fully moved points suffice, as weights between 0 and 100 put a vertex on the line
    // between the two.
    for (std::size_t i = 0; i < deltas.size(); ++i) include(data.Positions[i] + deltas[i]);
    return Bounds::Between(min, max);
}

}  // namespace

// With 4 vertices present, the new indices are 4, 5, 6 and 4, 6, 7. Normals and Colors are not
// extended, so a mesh that fills those must add four entries itself.
void MeshData::AddQuad(const std::array<Vector3, 4>& corners, Vector2 uvMin, Vector2 uvMax) {
    const auto first = std::uint32_t(Positions.size());
    Positions.insert(Positions.end(), corners.begin(), corners.end());
    Uvs.insert(Uvs.end(), {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}});
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

Mesh::Mesh(MeshData data, std::string name) : GraphicsResource(std::move(name)) {
    SetData(std::move(data));
}

void Mesh::SetData(MeshData newData) {
    // Throws before anything is replaced, so bad data leaves the mesh as it was.
    Check(newData);
    data = std::move(newData);
    if (data.Normals.empty()) data.Normals = NormalsOf(data);
    if (data.SubMeshes.empty()) data.SubMeshes = {{0, std::uint32_t(data.Indices.size())}};
    // This also replaces bounds that were given through SetBounds.
    bounds = BoundsOf(data);
    MarkChanged();
}

}  // namespace corvane
