// The brands' badges: the left half of each, in metres, as it sits on a bonnet.
#pragma once

#include "sample/geometry/curves.h"

namespace corvane::sample::Emblems {

inline const Path Halvane{{0, -0.016}, {0.022, 0.008}, {0.06, 0.012}};
inline const Path Zevr{{0, 0.02}, {0.05, -0.014}, {0.024, -0.014}, {0, 0.002}};
inline const Path Orvell{{0, 0.018}, {0.026, 0.018}, {0.042, 0}, {0.026, -0.018}, {0.012, -0.018}};

}  // namespace corvane::sample::Emblems
