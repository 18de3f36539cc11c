// Unix time, and the texts and text keys of days, months and durations.
#pragma once

#include <string>

#include "engine/time/date_time.h"
#include "engine/time/seconds.h"

namespace corvane {

namespace DateTimeExtensions {
std::string ToLocalizedDay(DayOfWeek day);
std::string ToLocalizedMonth(DateTime date);
// A time that is not marked as UTC counts as local.
int64_t ToUnixTimeMilliseconds(DateTime time);
}  // namespace DateTimeExtensions

namespace TimeSpanExtensions {
// "26h 5m". Up to a minute reads "0h 1m", and no time at all as nothing.
std::string ToHhMmString(Seconds duration);
}  // namespace TimeSpanExtensions

namespace TimeUtil {
// Throws std::invalid_argument for a time that is not marked as UTC.
int64_t ToUnixMillis(DateTime utcTime);
int64_t GetUtcNowUnixMillis();
// "yyyy-MM-dd HH:mm:ss" in UTC; the bare number if it lies outside the calendar.
std::string FormatUnixMillis(int64_t millis);
}  // namespace TimeUtil

}  // namespace corvane
