// A civil date and time from the year 1 to 9999; the default is the earliest. Leaving that range throws
// std::out_of_range. Comparisons ignore the kind.
#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/enum_names.h"

namespace corvane {

// A duration in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
CORVANE_ENUM_NAMES(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday)

class DateTime final {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static DateTime FromUnixMillis(std::int64_t millis);

    // Patterns know yyyy, MM, dd, HH, mm, ss and fff; all else stands for itself.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;

    // Since 0001-01-01 00:00.
    std::int64_t Ticks() const { return ticks; }
    DateTimeKind Kind() const { return kind; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    corvane::DayOfWeek DayOfWeek() const;
    TimeSpan TimeOfDay() const;
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddDays(int days) const { return *this + std::chrono::days(days); }
    // A day that the resulting month lacks becomes its last.
    DateTime AddMonths(int months) const;

    // An unspecified time counts as being of the other kind. Both stop at the ends of the range.
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;
    std::int64_t ToUnixMillis() const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks - other.ticks); }
    bool operator==(const DateTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

private:
    std::int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
};

}  // namespace corvane
