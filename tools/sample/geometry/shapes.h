// Smooth-shaded building blocks.
#pragma once

#include "sample/geometry/curves.h"
#include "sample/geometry/mesh.h"

namespace corvane::sample {

using Line = std::vector<vec3>;

// The surface through lines of equally many points. Its front is where "along a line" crossed with "to the next line"
// points; texture coordinates run from 0 to 1 the same two ways.
Mesh Loft(const std::vector<Line>& lines);
// A profile of (x, radius) points turned about the X axis. It faces outwards where x rises.
Mesh Revolve(const Path& profile, int segments);
Mesh Tube(const Line& spine, float radius, int sides = 6);
// A box about the origin with its edges rounded.
Mesh RoundedBox(vec3 size, float radius, int steps = 2);
// A rectangle about the origin that faces +Z and shows a texture upright.
Mesh Panel(vec2 size);

}  // namespace corvane::sample
