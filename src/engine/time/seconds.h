// Durations in seconds, in double precision so that frame time still resolves microseconds after a day on the showroom
// floor.
#pragma once

#include <chrono>

namespace corvane {

using Seconds = std::chrono::duration<double>;

// Absorbs the rounding of summed frame times, so that sixty frames of a sixtieth make a second.
inline constexpr Seconds TimeTolerance{1e-5};

}  // namespace corvane
