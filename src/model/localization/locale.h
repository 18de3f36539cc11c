// The languages of the show, and the stores in which its texts are kept.
#pragma once

#include <string>
#include <tuple>

#include "engine/text/enum_names.h"

namespace corvane {

class JsonFields;

enum class VeloraLocaleType { None, DE, EN, FR, IT, ES };
CORVANE_ENUM_NAMES(VeloraLocaleType, None, DE, EN, FR, IT, ES)

// Generic holds the texts of the user interface, ZEVR those of our own brand. Each customer's brand has a store too.
enum class LocalizationStoreType {
    Generic,
    Brand01,
    Brand02,
    Brand03,
    Brand04,
    Brand05,
    Brand06,
    Brand07,
    Brand08,
    Brand09,
    Misc,
    ZEVR,
    Brand10,
    Brand11,
    Brand12,
    Brand13,
    Brand14,
    Brand15,
    Brand16,
    Brand17,
    Brand18,
    Brand19,
    Brand20
};
CORVANE_ENUM_NAMES(LocalizationStoreType, Generic, Brand01, Brand02, Brand03, Brand04, Brand05, Brand06, Brand07,
                   Brand08, Brand09, Misc, ZEVR, Brand10, Brand11, Brand12, Brand13, Brand14, Brand15, Brand16, Brand17,
                   Brand18, Brand19, Brand20)

struct VeloraLocale {
    static constexpr bool HasPresenceByte = true;

    VeloraLocaleType LocaleType = VeloraLocaleType::None;
    std::string Title;  // The language's own name for itself.

    static VeloraLocale Empty() { return {VeloraLocaleType::None, "None"}; }

    static auto Fields(auto& self) { return std::tie(self.LocaleType, self.Title); }
    std::string ToString() const;

    void Read(JsonFields& fields);
};

}  // namespace corvane
