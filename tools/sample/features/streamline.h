// The way that air takes along a body.
#pragma once

#include "sample/geometry/shapes.h"
#include "sample/vehicle/body_surface.h"

namespace corvane::sample {

// From ahead of the nose to behind the tail. It passes over the roof at the angle 0, and along the left side at Pi / 2.
Line Streamline(const Design& design, const BodySurface& surface, float angle);

}  // namespace corvane::sample
