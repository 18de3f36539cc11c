// Dates travel as OLE Automation dates: days since 30 December 1899, with the time of day as the fraction. They reach
// from the year 100 to the year 9999, to the millisecond. Both functions throw WireError beyond that.
#pragma once

#include "engine/time/date_time.h"

namespace corvane {

double ToOleDate(DateTime dateTime);
DateTime FromOleDate(double days);

}  // namespace corvane
