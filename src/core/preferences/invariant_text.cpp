/*
 * Turns hand-typed text into numbers and dates, or into nothing. Numbers share one routine that
 * tidies the text for std::from_chars and accepts it only if it was read to its end; dates are
 * tried against six patterns.
 */
#include "core/preferences/invariant_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/utilities/string_extensions.h"

namespace corvane::InvariantText {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    std::string plain(StringExtensions::Trim(text));
    // std::from_chars refuses a leading plus, so it goes; "+-5" keeps its plus and gives none.
    if (plain.starts_with('+') && !plain.starts_with("+-")) plain.erase(0, 1);
    const auto wholePartEnd = plain.begin() + std::min(plain.find_first_of(".eE"), plain.size());
    // Only commas before the point or exponent go: "1,234.5" becomes "1234.5", but "1.5,0" gives
    // none.
    if (!plain.starts_with(',')) plain.erase(std::remove(plain.begin(), wholePartEnd, ','), wholePartEnd);

    Number value{};
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return error == std::errc() && end == plain.data() + plain.size() ? std::optional(value) : std::nullopt;
}

}  // namespace

std::optional<int64_t> ParseInteger(std::string_view text) {
    if (const auto integer = ParseWhole<int64_t>(text)) return integer;
    constexpr double LargestExact = 0x1p53;
    const auto number = ParseWhole<double>(text);
    // "1e3" passes as 1000 and "2.5" fails. Past 2^53 a double skips integers, so larger values
    // are refused.
    if (!number || std::trunc(*number) != *number || std::abs(*number) > LargestExact) return std::nullopt;
    return static_cast<int64_t>(*number);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = ParseWhole<float>(text);
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    std::string compact(text);
    // The patterns join date and time without a separator, so "2024-03-01T08:30" is matched as
    // "2024-03-0108:30".
    std::erase_if(compact, [](char character) { return character == ' ' || character == '\t' || character == 'T'; });
    for (const std::string date : {"MM/dd/yyyy", "yyyy-MM-dd"}) {
        for (const char* time : {"HH:mm:ss", "HH:mm", ""}) {
            if (const auto parsed = DateTime::Parse(compact, date + time)) {
                return DateTime::FromTicks(parsed->Ticks(), DateTimeKind::Local);
            }
        }
    }
    return std::nullopt;
}

}  // namespace corvane::InvariantText
