// Simple meshes, centred on the origin.
#pragma once

#include "engine/graphics/mesh.h"

namespace corvane::Primitives {

// Upright, and seen from -Z, as a camera without a rotation sees it.
std::shared_ptr<Mesh> Quad(Vector2 size = {1, 1});
// Level, and seen from above.
std::shared_ptr<Mesh> Plane(float size);
std::shared_ptr<Mesh> Box(Vector3 size = {1, 1, 1});
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int rings = 32);

}  // namespace corvane::Primitives
