// Positions and paths as the show's descriptions give them.
#pragma once

#include <nlohmann/json.hpp>

#include "sample/geometry/shapes.h"

namespace corvane::sample {

// In the engine's space, which is glTF's with X negated, and to a tenth of a millimetre.
inline nlohmann::json Described(vec3 point) {
    const glm::dvec3 rounded = round(glm::dvec3(-point.x, point.y, point.z) * 1e4) / 1e4;
    return {rounded.x, rounded.y, rounded.z};
}

inline nlohmann::json SplineThrough(const Line& line) {
    nlohmann::json spline{{"type", "Spline"}};
    for (const vec3 point : line) spline["points"].push_back(Described(point));
    return spline;
}

}  // namespace corvane::sample
