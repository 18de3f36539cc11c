// The civil time of the device, which a simulated device may run ahead of the machine's.
#pragma once

#include "engine/time/date_time.h"

namespace corvane::Clock {

// Lets UTC and local time run that far ahead of the machine's, for a simulated device with a clock of its own.
void SetWallClockOffset(TimeSpan offset);

}  // namespace corvane::Clock
