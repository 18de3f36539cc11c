// The irregularity of stone, wood and landscapes: the same for the same place, on every machine.
#pragma once

#include "sample/geometry/maths.h"

namespace corvane::sample {

// From 0 to 1, and constant within each unit square.
float CellNoise(vec2 at);
// From 0 to 1 and smooth, with features about a unit wide; each further octave adds some of half the size.
float CloudNoise(vec2 at, int octaves);

}  // namespace corvane::sample
