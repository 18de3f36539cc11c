/*
 * Turns calendar values and durations into text keys or short strings, and times into Unix
 * milliseconds. The functions share no state. Of the two that take a DateTime to Unix
 * milliseconds, one converts it to UTC first, while the other refuses any kind but UTC.
 */
#include "core/utilities/time_utilities.h"

#include <cmath>

#include "core/logging/debug_console.h"
#include "engine/time/clock.h"

namespace corvane {

std::string DateTimeExtensions::ToLocalizedDay(DayOfWeek day) {
    // An enum value cast from an integer can lie outside the named days, hence the range check;
    // such a value comes back without the key prefix.
    if (day >= DayOfWeek::Sunday && day <= DayOfWeek::Saturday) return "DateTime/Days/" + EnumName(day);
    DebugConsole::LogWarning(LogScope::Localization, Format("Missing DayOfWeek localization key: {0}", day));
    return EnumName(day);
}

std::string DateTimeExtensions::ToLocalizedMonth(DateTime date) {
    constexpr std::string_view Months[] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    // Month() counts from 1 and the array from 0, so March, month 3, reads index 2.
    return Format("DateTime/Months/{0}", Months[date.Month() - 1]);
}

int64_t DateTimeExtensions::ToUnixTimeMilliseconds(DateTime time) {
    return time.ToUniversalTime().ToUnixMillis();
}

std::string TimeSpanExtensions::ToHhMmString(Seconds duration) {
    constexpr std::string_view HhMmTimeSpanFormat = "{0:F0}h {1:F0}m";
    constexpr std::string_view LessThanMinuteTimeSpanString = "0h 1m";
    constexpr double SecondsInMinute = 60;
    constexpr double MinutesInHour = 60;
    // Written as a negation so that NaN returns the empty string too, like zero and negative
    // durations.
    if (!(duration.count() > 0)) return "";
    if (duration.count() <= SecondsInMinute) return std::string(LessThanMinuteTimeSpanString);
    // Both parts are floored before formatting, which leaves nothing to round up: 5399 seconds are
    // 89 whole minutes, giving "1h 29m".
    const double minutes = std::floor(duration.count() / SecondsInMinute);
    return Format(HhMmTimeSpanFormat, std::floor(minutes / MinutesInHour), std::fmod(minutes, MinutesInHour));
}

int64_t TimeUtil::ToUnixMillis(DateTime utcTime) {
    if (utcTime.Kind() != DateTimeKind::Utc) throw std::invalid_argument("Provided DateTime is not a UTC DateTime");
    return utcTime.ToUnixMillis();
}

int64_t TimeUtil::GetUtcNowUnixMillis() {
    return ToUnixMillis(Clock::UtcNow());
}

std::string TimeUtil::FormatUnixMillis(int64_t millis) {
    try {
        return DateTime::FromUnixMillis(millis).ToString("yyyy-MM-dd HH:mm:ss");
    } catch (const std::out_of_range&) {
        return std::to_string(millis);
    }
}

}  // namespace corvane
