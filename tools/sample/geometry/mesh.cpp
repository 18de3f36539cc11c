/*
 * Changes, refines and cuts meshes that are plain lists of triangles without shared vertices.
 * Neighbours fit only because both compute the same vertex on a common edge, which RefineInto and
 * CutOut take care to ensure. CutOut splits a mesh along the zero line of a field and returns the
 * inner piece with its rim, from which Wall can build the sides of the cut. Functions that take a
 * mesh by value leave the caller's copy as it was.
 */
#include "sample/geometry/mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

namespace corvane::sample {
namespace {

using EdgeSplit = std::function<std::optional<Vertex>(const Vertex&, const Vertex&)>;

// Both triangles of an edge must compute the very same vertex on it, so both take its ends in the same order.
bool Precedes(const Vertex& a, const Vertex& b) {
    return std::tie(a.Position.x, a.Position.y, a.Position.z) < std::tie(b.Position.x, b.Position.y, b.Position.z);
}

// Splits the longest edge for which `split` returns a vertex and repeats this on both halves. A
// triangle without such an edge is kept. As `split` sees only the edge, neighbours come to the
// same decision about it.
void RefineInto(Mesh& result, const Triangle& triangle, const EdgeSplit& split, int depth) {
    constexpr int DeepestSplit = 24;
    std::array<int, 3> edges{0, 1, 2};
    std::ranges::sort(edges, std::greater{},
                      [&](int i) { return distance(triangle[i].Position, triangle[(i + 1) % 3].Position); });
    for (const int i : edges) {
        const Vertex &a = triangle[i], &b = triangle[(i + 1) % 3], &c = triangle[(i + 2) % 3];
        const auto middle = Precedes(a, b) ? split(a, b) : split(b, a);
        // The limit on depth ends the recursion even if `split` goes on returning vertices.
        if (!middle || depth == DeepestSplit) continue;
        RefineInto(result, {a, *middle, c}, split, depth + 1);
        RefineInto(result, {*middle, b, c}, split, depth + 1);
        return;
    }
    result.push_back(triangle);
}

// Splits the edges near the region's boundary along which its field bends, so that corners come out clean.
std::optional<Vertex> SplitAtCorner(const Field& region, float detail, const Vertex& a, const Vertex& b) {
    const float length = distance(a.Position, b.Position);
    if (length < detail) return {};
    const float middle = region((a.Position + b.Position) / 2.f);
    // With a field that measures distance, the boundary cannot reach the edge if its middle is
    // more than half a length away. The 0.55 leaves a small margin.
    if (std::abs(middle) > length * 0.55f) return {};
    // Where the field runs straight along the edge, Crossing finds the boundary without further
    // splits.
    if (std::abs(middle - (region(a.Position) + region(b.Position)) / 2) < detail / 10) return {};
    return Mix(a, b, 0.5f);
}

// Twelve halvings place the point to within 1/4096 of the edge. The first vertex must be the one
// inside.
Vertex Crossing(const Field& region, const Vertex& inside, const Vertex& outside) {
    float low = 0, high = 1;
    for (int step = 0; step < 12; ++step) {
        const float t = (low + high) / 2;
        (region(mix(inside.Position, outside.Position, t)) < 0 ? low : high) = t;
    }
    return Mix(inside, outside, (low + high) / 2);
}

template <class Change>
Mesh EachVertex(Mesh mesh, Change change) {
    for (Triangle& triangle : mesh)
        for (Vertex& vertex : triangle) change(vertex);
    return mesh;
}

// Swapping two corners turns the side that a triangle faces.
Mesh Rewound(Mesh mesh) {
    for (Triangle& triangle : mesh) std::swap(triangle[1], triangle[2]);
    return mesh;
}

}  // namespace

// Moves the surface outwards by the margin where the field measures distance, and inwards if the
// margin is negative.
Field Grown(Field field, float margin) {
    return [field = std::move(field), margin](vec3 point) { return field(point) - margin; };
}

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {mix(a.Position, b.Position, t), normalize(mix(a.Normal, b.Normal, t)), mix(a.Uv, b.Uv, t),
            std::lerp(a.Light, b.Light, t)};
}

void Append(Mesh& mesh, const Mesh& more) {
    mesh.insert(mesh.end(), more.begin(), more.end());
}

Mesh Transformed(Mesh mesh, const glm::mat4& transform) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. The
    // transform must be invertible.
    const glm::mat3 normals = transpose(inverse(glm::mat3(transform)));
    mesh = EachVertex(std::move(mesh), [&](Vertex& vertex) {
        vertex.Position = transform * vec4(vertex.Position, 1);
        vertex.Normal = normalize(normals * vertex.Normal);
    });
    // A mirroring transform reverses the winding, which is undone here.
    return determinant(transform) < 0 ? Rewound(std::move(mesh)) : mesh;
}

Mesh Moved(Mesh mesh, vec3 offset) {
    return EachVertex(std::move(mesh), [&](Vertex& vertex) { vertex.Position += offset; });
}

Mesh Turned(Mesh mesh, float angle, vec3 axis) {
    return Transformed(std::move(mesh), rotate(glm::mat4(1), angle, axis));
}

Mesh Mirrored(Mesh mesh) {
    return Transformed(std::move(mesh), scale(glm::mat4(1), {-1, 1, 1}));
}

Mesh BothSides(Mesh left) {
    // Mirrored works on its own copy, so the mesh is not read while it grows.
    Append(left, Mirrored(left));
    return left;
}

// Normals and winding must turn together, or the shading would contradict the visible side.
Mesh Flipped(Mesh mesh) {
    return Rewound(EachVertex(std::move(mesh), [](Vertex& vertex) { vertex.Normal = -vertex.Normal; }));
}

// Triangles that meet with different normals at an edge come apart there.
Mesh Raised(Mesh mesh, float height) {
    return EachVertex(std::move(mesh), [&](Vertex& vertex) { vertex.Position += height * vertex.Normal; });
}

Mesh Shaded(Mesh mesh, const std::function<float(vec3)>& light) {
    // Multiplies, so that several shadings add up.
    return EachVertex(std::move(mesh), [&](Vertex& vertex) { vertex.Light *= light(vertex.Position); });
}

Mesh Refined(const Mesh& mesh, const EdgeSplit& split) {
    Mesh result;
    for (const Triangle& triangle : mesh) RefineInto(result, triangle, split, 0);
    return result;
}

Cutout CutOut(Mesh& mesh, const Field& region, float detail) {
    Cutout cutout;
    Mesh rest, near;
    for (const Triangle& triangle : mesh) {
        const float value = region(triangle[0].Position);
        // Triangles further from the boundary than twice their size go over whole, and only the
        // others are refined and cut. This relies on the field growing about as fast as distance.
        const float reach = 2 * std::max(distance(triangle[0].Position, triangle[1].Position),
                                         distance(triangle[0].Position, triangle[2].Position));
        (value > reach ? rest : value < -reach ? cutout.Piece : near).push_back(triangle);
    }
    for (const Triangle& triangle : Refined(near, std::bind_front(SplitAtCorner, std::cref(region), detail))) {
        std::array<bool, 3> inside;
        // A corner exactly on the boundary counts as outside.
        for (int i = 0; i < 3; ++i) inside[i] = region(triangle[i].Position) < 0;
        if (inside[0] == inside[1] && inside[1] == inside[2]) {
            (inside[0] ? cutout.Piece : rest).push_back(triangle);
            continue;
        }
        // The corner that lies alone on its side. For inside = {true, false, false} it is 0, and
        // the cut runs through the two edges that meet there.
        const int lone = inside[0] == inside[1] ? 2 : inside[0] == inside[2] ? 1 : 0;
        const bool tipInside = inside[lone];
        const Vertex &tip = triangle[lone], &b = triangle[(lone + 1) % 3], &c = triangle[(lone + 2) % 3];
        // Crossing gets the inner end first whichever end is the tip, so the triangle across the
        // edge finds the same point.
        const Vertex towardsB = tipInside ? Crossing(region, tip, b) : Crossing(region, b, tip);
        const Vertex towardsC = tipInside ? Crossing(region, tip, c) : Crossing(region, c, tip);
        (tipInside ? cutout.Piece : rest).push_back({tip, towardsB, towardsC});
        Append(tipInside ? rest : cutout.Piece, {{towardsB, b, c}, {towardsB, c, towardsC}});
        // The direction depends on the tip's side, so that the piece lies on the same side of
        // every rim edge and Wall's faces turn the same way.
        cutout.Rim.push_back(tipInside ? Edge{towardsB, towardsC} : Edge{towardsC, towardsB});
    }
    // The caller's mesh keeps what lies outside, in a new order.
    mesh = std::move(rest);
    return cutout;
}

Mesh Wall(const std::vector<Edge>& rim, const std::function<vec3(const Vertex&)>& foot) {
    Mesh wall;
    for (const auto& [a, b] : rim) {
        const vec3 footA = foot(a), footB = foot(b);
        const vec3 facing = cross(b.Position - a.Position, footB - a.Position);
        // Where the foot falls on the rim, the face has no area and no normal, so it is skipped.
        if (length(facing) < 1e-8f) continue;
        // Both triangles share one flat normal, which leaves a crisp edge against the surface.
        const auto at = [normal = normalize(facing)](vec3 position) { return Vertex{position, normal}; };
        wall.push_back({at(a.Position), at(b.Position), at(footB)});
        wall.push_back({at(a.Position), at(footB), at(footA)});
    }
    return wall;
}

// The foot lies `depth` below the surface, against each vertex's normal.
Mesh Wall(const std::vector<Edge>& rim, float depth) {
    return Wall(rim, [depth](const Vertex& vertex) { return vertex.Position - depth * vertex.Normal; });
}

}  // namespace corvane::sample
