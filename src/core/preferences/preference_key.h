// The address of one preference: section and entry name in the local or the global file.
#pragma once

#include <compare>
#include <stdexcept>
#include <string>
#include <string_view>

namespace corvane {

struct PreferenceKey {
    class InvalidPreferenceKeyException : public std::invalid_argument {
    public:
        explicit InvalidPreferenceKeyException(const PreferenceKey& key)
            : std::invalid_argument("Namespace or key was null or empty. " + key.ToString()) {}
    };

    std::string Namespace;
    std::string Key;
    bool IsGlobal = false;

    // Carried by notifications that concern the whole store.
    static const PreferenceKey Empty;

    bool IsValid() const { return !Namespace.empty() && !Key.empty(); }
    PreferenceKey GetModifiedKey(std::string_view postKeyModifier) const {
        return {Namespace, Key + std::string(postKeyModifier), IsGlobal};
    }
    std::string ToString() const { return Namespace + "." + Key; }

    auto operator<=>(const PreferenceKey&) const = default;
};

inline const PreferenceKey PreferenceKey::Empty{};

}  // namespace corvane
