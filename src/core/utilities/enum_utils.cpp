/*
 * Converts text to the number behind enumeration members, leaving the cast to the typed callers.
 */
#include "core/utilities/enum_utils.h"

#include <charconv>

#include "core/utilities/string_extensions.h"

namespace corvane::EnumUtils {

std::optional<int64_t> FindMember(const EnumTable& table, std::string_view name, LetterCase letterCase) {
    if (letterCase == LetterCase::Exact) return table.ValueOf(name);
    // If names differ only in letter case, the first in the table wins.
    for (const EnumTable::Member& member : table.Members()) {
        if (StringExtensions::EqualsIgnoringCase(member.Name, name)) return member.Value;
    }
    return std::nullopt;
}

std::optional<int64_t> ParseValue(const EnumTable& table, std::string_view text, LetterCase letterCase) {
    text = StringExtensions::Trim(text);
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // from_chars rejects a leading "+", so it is skipped. "5x" stops before the end and yields
    // nothing, while digits too large for int64_t go on to the name lookup.
    if (const auto number = std::from_chars(text.data() + text.starts_with('+'), end, value);
        number.ec == std::errc()) {
        return number.ptr == end ? std::optional(value) : std::nullopt;
    }
    for (const std::string& name : StringExtensions::Split(text, ',')) {
        const std::optional<int64_t> member = FindMember(table, StringExtensions::Trim(name), letterCase);
        if (!member) return std::nullopt;
        // Naming members of value 1 and 4 gives 5.
        value |= *member;
    }
    return value;
}

}  // namespace corvane::EnumUtils
