/*
 * Pairs the text of an enumeration's member list with its values, in order, and searches the pairs
 * from the front.
 */
#include "engine/text/enum_names.h"

#include <algorithm>

namespace corvane {

EnumTable::EnumTable(std::string_view names, std::initializer_list<std::int64_t> values) {
    for (const auto value : values) {
        // For "Red, Green", the second round skips the comma and the space left after Red.
        names.remove_prefix(names.find_first_not_of(", "));
        const auto name = names.substr(0, names.find_first_of(", "));
        // The name is a view into the caller's text, which must outlive the table; the macro
        // passes a literal.
        members.push_back({name, value});
        names.remove_prefix(name.size());
    }
}

std::string EnumTable::NameOf(std::int64_t value) const {
    // If members share a value, the first listed gives the name.
    const auto member = std::ranges::find(members, value, &Member::Value);
    return member == members.end() ? std::to_string(value) : std::string(member->Name);
}

std::optional<std::int64_t> EnumTable::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(members, name, &Member::Name);
    return member == members.end() ? std::nullopt : std::optional(member->Value);
}

}  // namespace corvane
