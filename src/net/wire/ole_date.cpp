#include "net/wire/ole_date.h"

#include <fmt/format.h>

#include <cmath>

#include "net/wire/wire_format.h"

namespace corvane {
namespace {

using std::chrono::milliseconds;

constexpr double MillisPerDay = 86'400'000;
constexpr double DayBeforeYear100 = -657'435;
constexpr double FirstDayOfYear10000 = 2'958'466;

DateTime Epoch() {
    return DateTime(1899, 12, 30);
}

}  // namespace

// Before the epoch the days count backwards, but the fraction still counts forwards from midnight.
double ToOleDate(DateTime dateTime) {
    // By the format's convention a time without a date, such as one never set, falls on day 0.
    const DateTime date = dateTime.Date() == DateTime() ? Epoch() : dateTime.Date();
    if (date.Year() < 100) throw WireError("A date before the year 100 cannot be sent");
    const auto day = std::chrono::duration_cast<milliseconds>(date - Epoch());
    const auto time = std::chrono::duration_cast<milliseconds>(dateTime.TimeOfDay());
    return static_cast<double>((day.count() < 0 ? day - time : day + time).count()) / MillisPerDay;
}

DateTime FromOleDate(double days) {
    if (days > DayBeforeYear100 && days < FirstDayOfYear10000) {  // False for NaN too.
        const double day = std::trunc(days);
        const milliseconds sinceEpoch(std::llround((day + std::abs(days - day)) * MillisPerDay));
        if (sinceEpoch.count() < FirstDayOfYear10000 * MillisPerDay) return Epoch() + sinceEpoch;
    }
    throw WireError(fmt::format("The date {} is out of range", days));
}

}  // namespace corvane
