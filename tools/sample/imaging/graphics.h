// Flat artwork, drawn with strokes: the domains' logos and the dashboard's display.
#pragma once

#include "sample/geometry/curves.h"
#include "sample/imaging/image.h"

namespace corvane::sample {

// An emblem above a name, in white. Only the capitals that the sample's brands need exist.
Image Logo(const Path& halfEmblem, std::string_view name);
// At some share of a short drive; 0 is parked.
Image DashboardDisplay(float journey = 0);

}  // namespace corvane::sample
