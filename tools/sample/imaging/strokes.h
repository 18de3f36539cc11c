// Draws lines with a round pen.
#pragma once

#include "sample/geometry/curves.h"
#include "sample/imaging/image.h"

namespace corvane::sample {

// In pixels, y downwards.
struct Pen {
    Path Line;
    float Radius;
    vec3 Colour{1};
};

Image DrawStrokes(int width, int height, vec4 background, const std::vector<Pen>& strokes);

// That share of a path's points, and at least its first.
Path Beginning(const Path& path, float share);

}  // namespace corvane::sample
