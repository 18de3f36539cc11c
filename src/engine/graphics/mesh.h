// Triangles to draw. A triangle (a, b, c) faces the way that cross(b - a, c - a) points.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/graphics_resource.h"
#include "engine/math/bounds.h"

namespace corvane {

// A run of indices that is drawn with one material.
struct SubMesh {
    std::uint32_t First = 0;
    std::uint32_t Count = 0;
};

// How far each vertex has moved at the weight 100.
struct BlendShape {
    std::vector<Vector3> PositionDeltas;
    std::vector<Vector3> NormalDeltas;
};

// Each list of vertex values is either empty or as long as Positions.
struct MeshData {
    std::vector<Vector3> Positions;
    // Computed from the triangles when empty.
    std::vector<Vector3> Normals;
    std::vector<Vector2> Uvs;
    // Linear RGBA.
    std::vector<Vector4> Colors;
    std::vector<std::uint32_t> Indices;
    // One of all the triangles when empty.
    std::vector<SubMesh> SubMeshes;
    corvane::BlendShape BlendShape;

    // Appends a quad that shows the given part of a picture. The corners are top left, top right, bottom right and
    // bottom left, as seen from its front.
    void AddQuad(const std::array<Vector3, 4>& corners, Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
};

class Mesh final : public GraphicsResource {
public:
    // Throws std::invalid_argument for lists of different lengths and for indices that are out of range.
    explicit Mesh(MeshData data, std::string name = {});

    const MeshData& Data() const { return data; }
    void SetData(MeshData data);

    // What is outside a camera's view by these bounds is not drawn. They include the blend shape.
    const corvane::Bounds& Bounds() const { return bounds; }
    void SetBounds(const corvane::Bounds& value) { bounds = value; }

private:
    MeshData data;
    corvane::Bounds bounds;
};

}  // namespace corvane
