/*
 * Expands a pattern from left to right. At each position FormatList tries TakePlaceholder and
 * otherwise copies a character. Filled picks the Styled overload for the argument's type and pads
 * its result; a number with a style goes through ParseNumberStyle and then StyledNumber.
 */
#include "engine/text/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace corvane {
namespace {

// These caps keep a mistyped width or digit count in a pattern from producing enormous text.
constexpr int MaxWidth = 200;
constexpr int MaxDigits = 30;

struct Placeholder {
    std::size_t Index = 0;
    int Width = 0;
    std::string_view Style;
};

// Decimals up to MinDecimals are shown even if zero; those beyond, up to MaxDecimals, lose their
// trailing zeros.
struct NumberStyle {
    int MinWholeDigits = 1;
    int MinDecimals = 0;
    int MaxDecimals = 0;
    bool GroupsThousands = false;
};

// On failure the number keeps its earlier value, which ParseNumberStyle relies on for its default
// digit counts.
template <class Number>
bool TakeNumber(std::string_view& text, Number& number) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    text.remove_prefix(end - text.begin());
    return error == std::errc();
}

bool TakeCharacter(std::string_view& text, char character) {
    if (!text.starts_with(character)) return false;
    text.remove_prefix(1);
    return true;
}

// Consumes a well-formed placeholder at the start of the pattern, if there is one and it has an argument.
std::optional<Placeholder> TakePlaceholder(std::string_view& pattern, std::size_t argumentCount) {
    // Parsing works on a copy, and the pattern moves on only after full success, so a failed
    // attempt consumes nothing.
    auto rest = pattern;
    Placeholder placeholder;
    if (!TakeCharacter(rest, '{') || !TakeNumber(rest, placeholder.Index)) return std::nullopt;
    if (TakeCharacter(rest, ',') && !TakeNumber(rest, placeholder.Width)) return std::nullopt;
    if (TakeCharacter(rest, ':')) {
        placeholder.Style = rest.substr(0, rest.find_first_of("{}"));
        rest.remove_prefix(placeholder.Style.size());
    }
    if (!TakeCharacter(rest, '}') || placeholder.Index >= argumentCount) return std::nullopt;
    placeholder.Width = std::clamp(placeholder.Width, -MaxWidth, MaxWidth);
    pattern = rest;
    return placeholder;
}

// The style must not be empty, since its first character is read at once; Styled handles the empty
// one itself.
NumberStyle ParseNumberStyle(std::string_view style) {
    const auto count = [](std::string_view text, char digit) {
        return std::min(static_cast<int>(std::ranges::count(text, digit)), MaxDigits);
    };
    if (const char kind = style.front(); kind == 'F' || kind == 'N' || kind == 'D') {
        // The count used when the letter stands alone: "N" means two decimals, "D" one digit.
        int digits = kind == 'D' ? 1 : 2;
        style.remove_prefix(1);
        TakeNumber(style, digits);
        digits = std::clamp(digits, 0, MaxDigits);
        return kind == 'D' ? NumberStyle{.MinWholeDigits = digits} : NumberStyle{1, digits, digits, kind == 'N'};
    }
    const auto whole = style.substr(0, style.find('.'));
    const auto decimals = style.substr(whole.size());
    // "0.##" gives one whole digit and zero to two decimals. "#,##0.00" gives one whole digit,
    // exactly two decimals and thousands.
    return {count(whole, '0'), count(decimals, '0'), count(decimals, '0') + count(decimals, '#'),
            count(whole, ',') > 0};
}

std::string StyledNumber(long double number, const NumberStyle& style) {
    // Halves round away from zero, as people expect; printing alone would round them to even.
    const auto scaled = std::round(std::abs(number) * std::pow(10.0L, style.MaxDecimals));
    // Prints the scaled value as one whole number and then splits it. With two decimals, 3.14159
    // becomes 314, hence 3 and 14. The zero padding keeps a digit before the point: 0.05 becomes
    // 005, hence 0 and 05.
    auto whole = fmt::format("{:0{}.0f}", scaled, std::max(style.MinWholeDigits, 1) + style.MaxDecimals);
    auto decimals = whole.substr(whole.size() - style.MaxDecimals);
    whole.resize(whole.size() - decimals.size());

    while (std::ssize(decimals) > style.MinDecimals && decimals.back() == '0') decimals.pop_back();
    if (style.GroupsThousands) {
        // Works from the right, so an insertion does not shift the places still to come: 1234567
        // gets commas at 4 and then at 1.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    // A number that rounds to zero loses its minus: -0.001 as F2 reads 0.00.
    return (number < 0 && scaled > 0 ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

// Text has no styles, so a given one is ignored.
std::string Styled(const std::string& text, std::string_view) {
    return text;
}

std::string Styled(const DateTime& time, std::string_view style) {
    if (style.empty()) return time.ToString();
    return time.ToString(style == "s" ? "yyyy-MM-ddTHH:mm:ss" : style);
}

template <class Number>
std::string Styled(Number number, std::string_view style) {
    // These have no digits to scale or pad, so they bypass the style.
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    return style.empty() ? fmt::format("{}", number) : StyledNumber(number, ParseNumberStyle(style));
}

std::string Filled(const Placeholder& placeholder, const FormatArgument& argument) {
    auto text = std::visit([&](const auto& value) { return Styled(value, placeholder.Style); }, argument);
    // A negative width aligns left: -6 puts four spaces after "ab". A text longer than the width
    // stays whole, as the count stops at zero.
    const std::string padding(std::max<std::ptrdiff_t>(std::abs(placeholder.Width) - std::ssize(text), 0), ' ');
    return placeholder.Width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        if (const auto placeholder = TakePlaceholder(pattern, arguments.size())) {
            text += Filled(*placeholder, arguments[placeholder->Index]);
        } else {
            text += pattern.front();
            // A doubled brace is copied once and skipped twice, so "{{0}}" reads {0}. It is not
            // taken for a placeholder, which needs a number right after its first brace.
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace corvane
