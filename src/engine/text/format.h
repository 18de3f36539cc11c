// Turns values into text, and fills them into the numbered placeholders of a log line or a translated text.
#pragma once

#include <array>
#include <exception>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/log/engine_log.h"
#include "engine/text/enum_names.h"
#include "engine/time/date_time.h"
#include "engine/time/seconds.h"

namespace corvane {

using FormatArgument = std::variant<std::string, std::int64_t, std::uint64_t, float, double, DateTime>;

// Flags read "True" or "False", enumerations as their member's name, Seconds as their number, an absent optional as
// nothing, an error as its message, and a record as its ToString().
template <class T>
FormatArgument ToFormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value);
    } else if constexpr (std::is_floating_point_v<T> || std::is_same_v<T, DateTime> ||
                         std::is_same_v<T, FormatArgument>) {
        return value;
    } else if constexpr (std::is_same_v<T, Seconds>) {
        return static_cast<float>(value.count());
    } else if constexpr (NamedEnum<T>) {
        return EnumName(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, std::filesystem::path>) {
        return value.string();
    } else if constexpr (std::is_base_of_v<std::exception, T>) {
        return value.what();
    } else if constexpr (std::is_same_v<T, std::exception_ptr>) {
        return DescribeError(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value.has_value() ? ToFormatArgument(*value) : FormatArgument();
    } else {
        return value.ToString();
    }
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

// Fills the placeholders {index[,width][:style]} of a log line or a translated text. "{{" and "}}" are braces.
// Number styles: F2, N0 (with thousands), D3, or a picture such as 00.0 and 0.##. Date styles: s, or a DateTime
// pattern. It never fails: a stray brace, or a placeholder without an argument, is shown as it is.
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{ToFormatArgument(arguments)...};
    return FormatList(pattern, list);
}

}  // namespace corvane
