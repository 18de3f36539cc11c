// Gives an enumeration's members their names, for logs, JSON and stored text. Put it after the enumeration (after the
// class, for a nested one) and list every member.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#define CORVANE_ENUM_NAMES(Type, ...)                                                  \
    [[maybe_unused]] inline const ::corvane::EnumTable& EnumTableOf(Type) {            \
        using enum Type;                                                               \
        static const auto table = ::corvane::EnumTable::Of(#__VA_ARGS__, __VA_ARGS__); \
        return table;                                                                  \
    }

namespace corvane {

// The members of one enumeration, in the order listed.
class EnumTable final {
public:
    struct Member {
        std::string_view Name;
        std::int64_t Value;
    };

    static EnumTable Of(std::string_view names, auto... values) {
        return EnumTable(names, {static_cast<std::int64_t>(values)...});
    }

    std::span<const Member> Members() const { return members; }
    // A value that no member has reads as its number.
    std::string NameOf(std::int64_t value) const;
    std::optional<std::int64_t> ValueOf(std::string_view name) const;

private:
    EnumTable(std::string_view names, std::initializer_list<std::int64_t> values);

    std::vector<Member> members;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOf(static_cast<std::int64_t>(value));
}

// Takes the exact name of a member.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTableOf(E()).ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : EnumTableOf(E()).Members()) values.push_back(static_cast<E>(member.Value));
    return values;
}

}  // namespace corvane
