// Finds the pixels that a triangle covers.
#pragma once

#include "sample/geometry/maths.h"

namespace corvane::sample {

// Calls `visit(x, y, weights)` with the barycentric weights of each covered pixel's centre.
template <class Visit>
void Rasterise(vec2 a, vec2 b, vec2 c, int width, int height, Visit visit) {
    // The sign depends on the winding, but dividing by `whole` cancels it, so triangles of either
    // winding are filled.
    const auto area = [](vec2 p, vec2 q) { return p.x * q.y - p.y * q.x; };
    const float whole = area(b - a, c - a);
    if (std::abs(whole) < 1e-9f) return;
    // Centres lie at half pixels: a smallest x of 2.3 gives column 2, with its centre at 2.5, but
    // 2.7 gives column 3.
    const auto first = [](float p, float q, float r) { return int(std::max(std::min({p, q, r}) + 0.5f, 0.f)); };
    const auto end = [](float p, float q, float r, int size) {
        return int(std::min(std::max({p, q, r}) + 0.5f, float(size)));
    };
    const int left = first(a.x, b.x, c.x), right = end(a.x, b.x, c.x, width), bottom = end(a.y, b.y, c.y, height);
    for (int y = first(a.y, b.y, c.y); y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const vec2 pixel = vec2(x, y) + 0.5f;
            const float u = area(b - pixel, c - pixel) / whole, v = area(c - pixel, a - pixel) / whole;
            // Slack for rounding, so that a centre on a shared edge isn't missed by both
            // triangles; a weight can thus be slightly negative.
            if (u >= -1e-5f && v >= -1e-5f && u + v <= 1 + 1e-5f) visit(x, y, vec3(u, v, 1 - u - v));
        }
    }
}

}  // namespace corvane::sample
