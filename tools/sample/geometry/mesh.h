// Loose triangles, and the operations that cut panels out of them. Equal vertices are only joined when a file is
// written.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "sample/geometry/maths.h"

namespace corvane::sample {

struct Vertex {
    vec3 Position{};
    vec3 Normal{};
    vec2 Uv{};
    float Light = 1;  // The share of ambient light that reaches it.
};

using Triangle = std::array<Vertex, 3>;  // Counter-clockwise from the front.
using Edge = std::array<Vertex, 2>;
using Mesh = std::vector<Triangle>;

// Roughly the distance to the boundary of a solid or a region, negative inside.
using Field = std::function<float(vec3)>;

Field Grown(Field field, float margin);
Vertex Mix(const Vertex& a, const Vertex& b, float t);

void Append(Mesh& mesh, const Mesh& more);
Mesh Transformed(Mesh mesh, const glm::mat4& transform);
Mesh Moved(Mesh mesh, vec3 offset);
Mesh Turned(Mesh mesh, float angle, vec3 axis);
Mesh Mirrored(Mesh mesh);
Mesh BothSides(Mesh left);
Mesh Flipped(Mesh mesh);
Mesh Raised(Mesh mesh, float height);
Mesh Shaded(Mesh mesh, const std::function<float(vec3)>& light);

// Splits each edge for which `split` gives a vertex, again and again. Judging edges alone keeps neighbours joined.
Mesh Refined(const Mesh& mesh, const std::function<std::optional<Vertex>(const Vertex&, const Vertex&)>& split);

struct Cutout {
    Mesh Piece;
    std::vector<Edge> Rim;
};

// Removes from `mesh` what lies in `region`, following the boundary's corners down to the size of `detail`.
Cutout CutOut(Mesh& mesh, const Field& region, float detail = 0.016f);
// The side of a hole, from its rim to where `foot` puts each vertex.
Mesh Wall(const std::vector<Edge>& rim, const std::function<vec3(const Vertex&)>& foot);
Mesh Wall(const std::vector<Edge>& rim, float depth);

}  // namespace corvane::sample
