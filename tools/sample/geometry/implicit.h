// Finds the surface of a solid that is given as a field.
#pragma once

#include "sample/geometry/mesh.h"

namespace corvane::sample {

// Where the way from a point inside the solid to one outside leaves it.
Vertex SurfaceBetween(const Field& solid, vec3 inside, vec3 outside);

struct Tessellation {
    vec3 Extent;         // Half the width, the height and half the length of a box around the solid.
    float SpineHeight;   // From a lengthwise line at this height the whole surface must be in sight.
    float Cell;          // The size of triangles on flat stretches.
    float ShortestEdge;  // And on the tightest creases.
    float NormalError;   // How far, in radians, an interpolated normal may stray.
};

// The left half of a symmetric solid.
Mesh TessellateHalf(const Field& solid, const Tessellation& settings);

}  // namespace corvane::sample
