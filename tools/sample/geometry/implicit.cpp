/*
 * Turns a field that is negative inside a solid into triangles on its surface. TessellateHalf
 * projects the nodes of a box grid onto the solid with SurfaceBetween, and then has Refined split
 * edges for as long as SplitWhereCurved returns a new vertex. Only the half with x >= 0 is built.
 */
#include "sample/geometry/implicit.h"

namespace corvane::sample {
namespace {

// Costs six evaluations of the field. The length tells how fast the field grows per metre, which
// need not be 1.
vec3 Gradient(const Field& solid, vec3 point) {
    constexpr float Step = 0.003f;
    vec3 gradient;
    for (int axis = 0; axis < 3; ++axis) {
        vec3 offset(0);
        offset[axis] = Step;
        gradient[axis] = (solid(point + offset) - solid(point - offset)) / (2 * Step);
    }
    return gradient;
}

// Returns nothing if the edge may stay. An edge longer than 1.7 cells is split even where the
// surface is flat, unless it is below the shortest length.
std::optional<Vertex> SplitWhereCurved(const Field& solid, const Tessellation& settings, const Vertex& a,
                                       const Vertex& b) {
    const float length = distance(a.Position, b.Position);
    if (length < settings.ShortestEdge) return {};
    Vertex middle = Mix(a, b, 0.5f);
    const vec3 gradient = Gradient(solid, middle.Position);
    // On an evenly round bend the mixed normal equals the true one and the first term vanishes.
    // The second still notices that the ends differ.
    const float error = distance(normalize(gradient), middle.Normal) + 0.12f * Square(distance(a.Normal, b.Normal));
    // An error shows more on a long edge than on a short one.
    if (error * std::sqrt(length / 0.04f) < settings.NormalError && length < 1.7f * settings.Cell) return {};
    // Field value over slope estimates the distance to the surface. The floor of 0.5 keeps a weak
    // slope from causing huge steps.
    const float rate = std::max(dot(gradient, middle.Normal), 0.5f);
    for (int step = 0; step < 3; ++step)
        middle.Position -= middle.Normal * std::clamp(solid(middle.Position) / rate, -length / 8, length / 8);
    middle.Normal = normalize(Gradient(solid, middle.Position));
    return middle;
}

}  // namespace

// Needs a field below zero at `inside` and not at `outside`. Each step halves the way: 18 of them
// narrow 2 m down to about 8 micrometres. The result lies on the inner side.
Vertex SurfaceBetween(const Field& solid, vec3 inside, vec3 outside) {
    for (int step = 0; step < 18; ++step) {
        const vec3 middle = (inside + outside) / 2.f;
        (solid(middle) < 0 ? inside : outside) = middle;
    }
    return {inside, normalize(Gradient(solid, inside))};
}

// A grid on the box is drawn onto the solid, towards the spine, and then refined where the surface bends.
Mesh TessellateHalf(const Field& solid, const Tessellation& settings) {
    using glm::ivec3;
    // The extent holds half the length, hence the 2 for z.
    const ivec3 cells = ceil(settings.Extent * vec3(1, 1, 2) / settings.Cell);
    const auto project = [&](ivec3 node) {
        const vec3 onBox = (vec3(node) / vec3(cells) * vec3(1, 1, 2) - vec3(0, 0, 1)) * settings.Extent;
        // The spine is only 0.7 times as long as the box, so the rays fan out towards nose and
        // tail. Nodes with x = 0 stay in that plane, where the mirrored half joins.
        return SurfaceBetween(solid, {0, settings.SpineHeight, 0.7f * onBox.z}, onBox);
    };
    struct Face {
        int Axis;
        bool Far;
    };
    Mesh mesh;
    // The face at x = 0 is left out, because it is the plane of symmetry.
    for (const auto [axis, far] : {Face{0, true}, Face{1, false}, Face{1, true}, Face{2, false}, Face{2, true}}) {
        // Near faces swap u and v. This reverses the winding, so that triangles on all faces point
        // outwards.
        const int u = (axis + (far ? 1 : 2)) % 3, v = (axis + (far ? 2 : 1)) % 3;
        const auto at = [&](int i, int j) {
            ivec3 node = far ? cells : ivec3(0);
            node[u] = i;
            node[v] = j;
            return project(node);
        };
        for (int i = 0; i < cells[u]; ++i) {
            for (int j = 0; j < cells[v]; ++j) {
                // Nodes are projected anew for each cell, but equal input gives equal vertices, so
                // neighbours fit exactly.
                const Vertex first = at(i, j), opposite = at(i + 1, j + 1);
                Append(mesh, {{first, at(i + 1, j), opposite}, {first, opposite, at(i, j + 1)}});
            }
        }
    }
    return Refined(mesh, std::bind_front(SplitWhereCurved, std::cref(solid), settings));
}

}  // namespace corvane::sample
