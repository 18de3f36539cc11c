// Lists the members of an enumeration, and reads them from text that people wrote.
#pragma once

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/text/enum_names.h"

namespace corvane {

enum class LetterCase { Exact, Ignored };

namespace EnumUtils {

// In ascending order of value.
template <NamedEnum E>
std::vector<E> GetValues() {
    std::vector<E> values = EnumValues<E>();
    std::ranges::sort(values);
    return values;
}

std::optional<int64_t> FindMember(const EnumTable& table, std::string_view name, LetterCase letterCase);
std::optional<int64_t> ParseValue(const EnumTable& table, std::string_view text, LetterCase letterCase);

// Takes a member's name, several joined by "," as their combination, or any decimal number that the type can hold.
template <NamedEnum E>
std::optional<E> Parse(std::string_view text, LetterCase letterCase) {
    const std::optional<int64_t> value = ParseValue(EnumTableOf(E()), text, letterCase);
    if (!value || !std::in_range<std::underlying_type_t<E>>(*value)) return std::nullopt;
    return static_cast<E>(*value);
}

}  // namespace EnumUtils

namespace StringExtensions {

template <NamedEnum E>
E ToEnum(std::string_view text, E defaultValue) {
    return EnumUtils::Parse<E>(text, LetterCase::Ignored).value_or(defaultValue);
}

}  // namespace StringExtensions

template <NamedEnum E>
struct EnumConverter {
    // Takes only a member's name, in any letter case; throws std::out_of_range for all else.
    static E Convert(std::string_view name) {
        const std::optional<int64_t> value = EnumUtils::FindMember(EnumTableOf(E()), name, LetterCase::Ignored);
        if (!value) throw std::out_of_range("There is no member named '" + std::string(name) + "'");
        return static_cast<E>(*value);
    }
};

}  // namespace corvane
