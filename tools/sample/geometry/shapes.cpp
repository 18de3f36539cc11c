/*
 * Builds triangle meshes from rows of points. Revolve and Tube reduce their input to rings for
 * Loft, which derives normals from neighbouring points and makes two triangles per grid cell;
 * RoundedBox knows its normals and stitches its own rings. These go through AddUnlessDegenerate,
 * so a row may shrink to a point without leaving empty triangles.
 */
#include "sample/geometry/shapes.h"

namespace corvane::sample {
namespace {

vec3 Direction(vec3 from, vec3 to) {
    return distance(from, to) > 1e-6f ? normalize(to - from) : vec3(0);
}

// Compares the two neighbours of a point. A closed line repeats its first point at the end, so
// both ends step over that copy: with 7 points, index 0 uses 5 and 1. An open end stands in for
// its own missing neighbour.
vec3 Tangent(const auto& pointAt, int index, int count) {
    const bool closed = distance(pointAt(0), pointAt(count - 1)) < 1e-5f;
    const vec3 before = pointAt(index > 0 ? index - 1 : closed ? count - 2 : 0);
    const vec3 after = pointAt(index + 1 < count ? index + 1 : closed ? 1 : index);
    return Direction(before, after);
}

void AddUnlessDegenerate(Mesh& mesh, Triangle triangle) {
    const vec3 facing = cross(triangle[1].Position - triangle[0].Position, triangle[2].Position - triangle[0].Position);
    if (length(facing) < 1e-9f) return;
    // A row shrunk to a point has no tangent, hence a zero normal; the triangle's own facing
    // replaces it.
    for (Vertex& vertex : triangle) vertex.Normal = normalize(length(vertex.Normal) > 1e-3f ? vertex.Normal : facing);
    mesh.push_back(triangle);
}

}  // namespace

// Needs two lines of two points or more, as the texture coordinates divide by each count less one.
Mesh Loft(const std::vector<Line>& lines) {
    const int rows = int(lines.size()), columns = int(lines[0].size());
    const auto vertexAt = [&](int row, int column) {
        const vec3 along = Tangent([&](int i) { return lines[row][i]; }, column, columns);
        const vec3 across = Tangent([&](int i) { return lines[i][column]; }, row, rows);
        return Vertex{lines[row][column], cross(along, across), vec2(column, row) / vec2(columns - 1, rows - 1)};
    };
    Mesh mesh;
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const Vertex first = vertexAt(row, column), opposite = vertexAt(row + 1, column + 1);
            AddUnlessDegenerate(mesh, {first, vertexAt(row, column + 1), opposite});
            AddUnlessDegenerate(mesh, {first, opposite, vertexAt(row + 1, column)});
        }
    }
    return mesh;
}

Mesh Revolve(const Path& profile, int segments) {
    std::vector<Line> rings;
    for (const vec2 point : profile) {
        Line& ring = rings.emplace_back();
        // The modulo makes the last point equal the first exactly, so that Tangent sees a closed
        // line and the seam shades smoothly.
        for (int i = 0; i <= segments; ++i)
            ring.emplace_back(point.x, point.y * OnCircle(2 * Pi * float(i % segments) / float(segments)));
    }
    return Loft(rings);
}

Mesh Tube(const Line& spine, float radius, int sides) {
    const int count = int(spine.size());
    const bool closed = distance(spine.front(), spine.back()) < 1e-5f;
    std::vector<Line> rings;
    // An open end is a ring of one repeated point, a radius beyond the spine.
    if (!closed) rings.emplace_back(sides + 1, spine.front() + radius * Direction(spine[1], spine[0]));
    vec3 up = normalize(vec3(0.01f, 1, 0.02f));
    for (int i = 0; i < count; ++i) {
        const vec3 along = Tangent([&](int index) { return spine[index]; }, i, count);
        // Carrying the last ring's up vector on, less its part along the new direction, keeps the
        // rings from twisting against each other.
        up = normalize(up - dot(up, along) * along);
        Line& ring = rings.emplace_back();
        for (int side = 0; side <= sides; ++side) {
            const vec2 offset = radius * OnCircle(2 * Pi * float(side % sides) / float(sides));
            ring.push_back(spine[i] + offset.x * up + offset.y * cross(along, up));
        }
    }
    if (!closed) rings.emplace_back(sides + 1, spine.back() + radius * Direction(spine[count - 2], spine.back()));
    return Loft(rings);
}

Mesh RoundedBox(vec3 size, float radius, int steps) {
    // A size of 1 and a radius of 0.1 put the corner centres at 0.4. A radius beyond half the size
    // clamps them to 0, and the box outgrows its size.
    const vec3 core = max(size / 2.f - radius, vec3(0));
    const auto quarter = [steps](int index, int step) { return Pi / 2 * (float(index) + float(step) / float(steps)); };
    std::vector<std::vector<Vertex>> rings;
    // Both halves include the equator, and the quads between those two rings are the upright
    // sides.
    for (const int half : {-1, 0}) {
        for (int tilt = 0; tilt <= steps; ++tilt) {
            const vec2 latitude = OnCircle(quarter(half, tilt));
            auto& ring = rings.emplace_back();
            for (int corner = 0; corner < 4; ++corner) {
                const vec3 centre = core * vec3(corner < 2 ? 1 : -1, half < 0 ? -1 : 1, corner % 3 == 0 ? 1 : -1);
                for (int turn = 0; turn <= steps; ++turn) {
                    const vec2 longitude = latitude.x * OnCircle(quarter(corner, turn));
                    const vec3 normal{longitude.y, latitude.y, longitude.x};
                    ring.push_back({centre + radius * normal, normal});
                }
            }
        }
    }
    Mesh mesh;
    const size_t count = rings[0].size(), side = count / 4;
    const auto addQuad = [&](const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        AddUnlessDegenerate(mesh, {a, b, c});
        AddUnlessDegenerate(mesh, {a, c, d});
    };
    for (size_t row = 0; row + 1 < rings.size(); ++row)
        for (size_t i = 0; i < count; ++i)
            addQuad(rings[row][i], rings[row][(i + 1) % count], rings[row + 1][(i + 1) % count], rings[row + 1][i]);
    // The outermost rings have shrunk to four corners, so a quad closes each; the bottom one runs
    // in reverse to face down.
    const auto &bottom = rings.front(), &top = rings.back();
    addQuad(top[0], top[side], top[2 * side], top[3 * side]);
    addQuad(bottom[3 * side], bottom[2 * side], bottom[side], bottom[0]);
    return mesh;
}

Mesh Panel(vec2 size) {
    const auto corner = [&](vec2 uv) { return Vertex{vec3((uv - 0.5f) * size * vec2(1, -1), 0), {0, 0, 1}, uv}; };
    return {{corner({0, 1}), corner({1, 1}), corner({1, 0})}, {corner({0, 1}), corner({1, 0}), corner({0, 0})}};
}

}  // namespace corvane::sample
