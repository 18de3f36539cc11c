/*
 * Evaluates the smooth functions and measures the paths that designs are drawn with. A Curve is
 * stored as a straight line plus one bend for each inner control point, and its value is their
 * sum. The path functions return new paths, and the distances treat a path as a chain of straight
 * segments.
 */
#include "sample/geometry/curves.h"

namespace corvane::sample {
namespace {

float DistanceToSegment(vec2 a, vec2 b, vec2 point) {
    const vec2 along = b - a;
    // The lower limit avoids a division by zero when both ends coincide. The distance is then that
    // to `a`.
    const float t = std::clamp(dot(point - a, along) / std::max(dot(along, along), 1e-12f), 0.f, 1.f);
    return distance(point, a + t * along);
}

}  // namespace

// The points must ascend strictly in x, since slopes are divided by the differences.
Curve::Curve(std::initializer_list<vec2> ascendingPoints) : start(*ascendingPoints.begin()) {
    const std::span points(ascendingPoints);
    for (size_t i = 1; i < points.size(); ++i) {
        const vec2 before = points[i] - points[i - 1];
        if (i == 1) startSlope = before.y / before.x;
        if (i + 1 == points.size()) break;
        const vec2 after = points[i + 1] - points[i];
        // The width is the shorter of the two neighbouring spans, so a bend has died out by the
        // nearest control point.
        bends.push_back({points[i].x, after.y / after.x - before.y / before.x, std::min(before.x, after.x)});
    }
}

float Curve::operator()(float x) const {
    float y = start.y + startSlope * (x - start.x);
    // For the points (0, 0), (1, 0), (3, 2) there is one bend at 1, with slope change 1 and width
    // 1. The value is 0 at 0, 1/6 at 1 and 2 at 3.
    for (const Bend& bend : bends) y += bend.SlopeChange * SmoothMax(x - bend.At, 0, bend.Width);
    return y;
}

// A central difference over 0.1, which averages out bends tighter than that.
float Curve::Slope(float x) const {
    constexpr float Step = 0.05f;
    return ((*this)(x + Step) - (*this)(x - Step)) / (2 * Step);
}

Path RoundCorners(const Path& path, float radius, bool closed) {
    constexpr int Steps = 3;
    Path rounded;
    const size_t count = path.size();
    for (size_t i = 0; i < count; ++i) {
        const vec2 corner = path[i];
        if (!closed && (i == 0 || i + 1 == count)) {
            rounded.push_back(corner);
            continue;
        }
        const auto towards = [&](vec2 other) {
            // At most 45% of a side is used, so that the roundings at its two ends cannot overlap.
            return mix(corner, other, std::min(0.45f, radius / distance(corner, other)));
        };
        const vec2 from = towards(path[(i + count - 1) % count]), to = towards(path[(i + 1) % count]);
        for (int step = 0; step <= Steps; ++step) {
            const float t = float(step) / Steps;
            // A quadratic Bézier curve with the corner as its control point. The path touches the
            // sides but cuts the corner off.
            rounded.push_back(mix(mix(from, corner, t), mix(corner, to, t), t));
        }
    }
    return rounded;
}

// Needs at least one point. All points are kept except repeated ones, which take zero steps. A
// side of 0.1 with a longest step of 0.04 is cut into three.
Path Subdivide(const Path& path, float longestStep) {
    Path fine{path.front()};
    for (size_t i = 1; i < path.size(); ++i) {
        const int steps = int(std::ceil(distance(path[i - 1], path[i]) / longestStep));
        for (int step = 1; step <= steps; ++step) fine.push_back(mix(path[i - 1], path[i], float(step) / float(steps)));
    }
    return fine;
}

Path Arc(vec2 centre, float radius, float fromAngle, float toAngle) {
    // Rounding up keeps each step to 9 degrees or less.
    const int steps = int(std::ceil(std::abs(toAngle - fromAngle) / (2 * Pi) * 40));
    Path arc;
    for (int step = 0; step <= steps; ++step)
        arc.push_back(centre + radius * OnCircle(std::lerp(fromAngle, toAngle, float(step) / float(steps))));
    return arc;
}

float DistanceToPath(std::span<const vec2> path, vec2 point) {
    float nearest = distance(path.front(), point);
    for (size_t i = 1; i < path.size(); ++i)
        nearest = std::min(nearest, DistanceToSegment(path[i - 1], path[i], point));
    return nearest;
}

// Counts how often a ray towards +X crosses the outline: an odd number means inside. The outline
// closes itself, so its first point need not be repeated.
float DistanceToOutline(std::span<const vec2> outline, vec2 point) {
    bool inside = false;
    vec2 a = outline.back();
    for (const vec2 b : outline) {
        // Comparing with > on both ends counts a corner on the ray once and skips level edges, so
        // b.y - a.y is not zero in the division.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
        a = b;
    }
    // DistanceToPath leaves out the closing side, so it is added here.
    const float nearest =
        std::min(DistanceToPath(outline, point), DistanceToSegment(outline.back(), outline[0], point));
    return inside ? -nearest : nearest;
}

}  // namespace corvane::sample
