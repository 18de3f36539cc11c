// Meshes for the shader "Wireframe", which finds a triangle's edges by the coordinates of its corners.
#pragma once

#include <span>

#include "engine/graphics/mesh.h"

namespace corvane::WireframeMeshUtility {

// Null without vertices or triangles. Throws std::invalid_argument for indices that do not make triangles of them.
std::shared_ptr<Mesh> MakeWireframeMesh(std::span<const Vector3> vertices, std::span<const std::uint16_t> triangles);

// In square metres.
float SurfaceArea(const Mesh& mesh);

}  // namespace corvane::WireframeMeshUtility
