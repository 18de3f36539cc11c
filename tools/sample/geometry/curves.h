// The lines that a design is drawn with: smooth functions, and paths with rounded corners.
#pragma once

#include <span>
#include <vector>

#include "sample/geometry/maths.h"

namespace corvane::sample {

// A smooth function that follows a control polygon without overshooting it and runs on straight beyond its ends.
// Points close together make a tight bend.
class Curve {
public:
    Curve(std::initializer_list<vec2> ascendingPoints);

    float operator()(float x) const;
    float Slope(float x) const;

private:
    struct Bend {
        float At, SlopeChange, Width;
    };
    vec2 start;
    float startSlope = 0;
    std::vector<Bend> bends;
};

using Path = std::vector<vec2>;

Path RoundCorners(const Path& path, float radius, bool closed);
Path Subdivide(const Path& path, float longestStep);
Path Arc(vec2 centre, float radius, float fromAngle, float toAngle);

float DistanceToPath(std::span<const vec2> path, vec2 point);
// Negative inside.
float DistanceToOutline(std::span<const vec2> outline, vec2 point);

}  // namespace corvane::sample
