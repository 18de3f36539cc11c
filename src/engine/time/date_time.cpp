/*
 * Stores a civil time as a count of 100 ns ticks from the first day of year 1 and uses chrono's
 * calendar to turn it into fields and back. The constructor and Parse share one field check, while
 * conversions and arithmetic go through FromTicks. Local time is reached through the system's
 * offset for a UTC instant.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <ctime>
#include <stdexcept>

namespace corvane {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;
// A default sys_days is 1970-01-01, so this is 719,162 days, the distance between tick zero and
// Unix time zero.
constexpr TimeSpan UnixEpoch = chrono::sys_days() - FirstDay;

struct PatternField {
    std::string_view Token;
    int (DateTime::*Get)() const;
};
// Parse unpacks its values in this order and gives the first three a default of 1, so the order
// must not change. Case tells MM from mm.
constexpr std::array<PatternField, 7> PatternFields{{{"yyyy", &DateTime::Year},
                                                     {"MM", &DateTime::Month},
                                                     {"dd", &DateTime::Day},
                                                     {"HH", &DateTime::Hour},
                                                     {"mm", &DateTime::Minute},
                                                     {"ss", &DateTime::Second},
                                                     {"fff", &DateTime::Millisecond}}};

const PatternField* FieldAtStartOf(std::string_view pattern) {
    const auto* field = std::ranges::find_if(PatternFields, [&](auto& f) { return pattern.starts_with(f.Token); });
    return field == PatternFields.end() ? nullptr : field;
}

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("The date is invalid or outside the years 1 to 9999");
}

bool IsWithin(int value, int first, int last) {
    return value >= first && value <= last;
}

std::optional<TimeSpan> SinceFirstDay(int year, int month, int day, int hour, int minute, int second) {
    // The ranges are checked before the calendar sees the numbers. A date such as 2025-02-29
    // passes here, and ok() rejects it below.
    if (!IsWithin(year, 1, 9999) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31)) return std::nullopt;
    const auto date = chrono::year(year) / month / day;
    if (!date.ok() || !IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) {
        return std::nullopt;
    }
    return chrono::sys_days(date) - FirstDay + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

chrono::sys_days DayOf(std::int64_t ticks) {
    return FirstDay + chrono::floor<chrono::days>(TimeSpan(ticks));
}

// Expects UTC ticks and returns the offset in ticks, positive east of Greenwich. Rounding down
// keeps instants before 1970 in the right second. If the system cannot convert the time, the
// offset is zero.
std::int64_t LocalOffsetAt(std::int64_t utcTicks) {
    const std::time_t unixTime = chrono::floor<chrono::seconds>(TimeSpan(utcTicks) - UnixEpoch).count();
    std::tm local{};
    return localtime_r(&unixTime, &local) ? TimeSpan(chrono::seconds(local.tm_gmtoff)).count() : 0;
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
    return DateTime::FromTicks(std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks), kind);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
    const auto span = SinceFirstDay(year, month, day, hour, minute, second);
    if (!span) ThrowOutOfRange();
    ticks = span->count();
}

// Apart from the constructor, which checks its fields, this is where a tick count enters, so the
// other methods may rely on 0 to MaxTicks.
DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < 0 || ticks > MaxTicks) ThrowOutOfRange();
    DateTime time;
    time.ticks = ticks;
    time.kind = kind;
    return time;
}

DateTime DateTime::FromUnixMillis(std::int64_t millis) {
    // A millisecond is 10,000 ticks, so a huge input would overflow in the conversion. This coarse
    // limit rules that out, and FromTicks then checks the exact range.
    constexpr auto Limit = chrono::floor<chrono::milliseconds>(TimeSpan(MaxTicks)).count();
    if (millis < -Limit || millis > Limit) ThrowOutOfRange();
    return FromTicks((UnixEpoch + chrono::milliseconds(millis)).count(), DateTimeKind::Utc);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    // Each field takes as many characters as its token, so one index serves both strings and their
    // lengths must match.
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields that the pattern leaves out keep these values: 1 for year, month and day, 0 for the
    // rest. "10:30" read with "HH:mm" is thus 10:30 on the first day of year 1.
    std::array<int, PatternFields.size()> values{1, 1, 1};
    for (std::size_t at = 0; at < pattern.size();) {
        if (const auto* field = FieldAtStartOf(pattern.substr(at))) {
            const auto digits = text.substr(at, field->Token.size());
            const auto read = std::from_chars(digits.begin(), digits.end(), values[field - PatternFields.begin()]);
            // from_chars stops quietly at the first non-digit and accepts a minus sign, so "1x"
            // and "-5" both have to be refused here.
            if (read.ptr != digits.end() || digits.front() == '-') return std::nullopt;
            at += digits.size();
        } else if (text[at] == pattern[at]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    const auto [year, month, day, hour, minute, second, millisecond] = values;
    const auto span = SinceFirstDay(year, month, day, hour, minute, second);
    if (!span) return std::nullopt;
    return FromTicks((*span + chrono::milliseconds(millisecond)).count());
}

std::string DateTime::ToString(std::string_view pattern) const {
    std::string text;
    // The length of the output doubles as the position in the pattern. That holds because zero
    // padding makes each field exactly as wide as its token: June under MM gives "06".
    while (text.size() < pattern.size()) {
        if (const auto* field = FieldAtStartOf(pattern.substr(text.size()))) {
            text += fmt::format("{:0{}}", (this->*field->Get)(), field->Token.size());
        } else {
            text += pattern[text.size()];
        }
    }
    return text;
}

int DateTime::Year() const {
    return static_cast<int>(chrono::year_month_day(DayOf(ticks)).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(ticks)).day()));
}

int DateTime::Hour() const {
    return static_cast<int>(TimeOfDay() / chrono::hours(1));
}

int DateTime::Minute() const {
    // Counts whole minutes since midnight and drops the full hours: 10:05 is minute 605, and 605 %
    // 60 is 5. Seconds and milliseconds work alike.
    return static_cast<int>(TimeOfDay() / chrono::minutes(1) % 60);
}

int DateTime::Second() const {
    return static_cast<int>(TimeOfDay() / chrono::seconds(1) % 60);
}

int DateTime::Millisecond() const {
    return static_cast<int>(TimeOfDay() / chrono::milliseconds(1) % 1000);
}

DayOfWeek DateTime::DayOfWeek() const {
    // The cast relies on the enum starting at Sunday, since c_encoding counts Sunday as 0.
    return static_cast<corvane::DayOfWeek>(chrono::weekday(DayOf(ticks)).c_encoding());
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks) % chrono::days(1);
}

DateTime DateTime::AddMonths(int months) const {
    // Bounds the shift to 10,000 years either way, so that the year and the tick arithmetic cannot
    // overflow before FromTicks checks the result.
    if (!IsWithin(months, -120'000, 120'000)) ThrowOutOfRange();
    const auto month = chrono::year(Year()) / Month() + chrono::months(months);
    // One month after 31 January 2025 is 28 February; the time of day and the kind stay.
    const auto day = std::min(chrono::day(Day()), (month / chrono::last).day());
    return FromTicks((chrono::sys_days(month / day) - FirstDay + TimeOfDay()).count(), kind);
}

DateTime DateTime::ToLocalTime() const {
    return kind == DateTimeKind::Local ? *this : Clamped(ticks + LocalOffsetAt(ticks), DateTimeKind::Local);
}

// Where clocks go from +1 h to +2 h at 01:00 UTC, local 01:30 that day first reads +2 h, which
// guesses 23:30 UTC. The offset there is +1 h, so the result is 00:30 UTC.
DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset is known only for a UTC time: guess that first, in case daylight saving changes in between.
    return Clamped(ticks - LocalOffsetAt(ticks - LocalOffsetAt(ticks)), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixMillis() const {
    return chrono::floor<chrono::milliseconds>(TimeSpan(ToUniversalTime().ticks) - UnixEpoch).count();
}

DateTime DateTime::operator+(TimeSpan span) const {
    // Two values up to MaxTicks still add up within 64 bits. A negative span needs no such check,
    // because ticks is never below zero.
    if (span.count() > MaxTicks) ThrowOutOfRange();
    return FromTicks(ticks + span.count(), kind);
}

}  // namespace corvane
