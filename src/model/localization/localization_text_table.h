// The texts of one store in one language, by key, with the operations by which the content build puts them together.
#pragma once

#include <set>

#include "model/localization/key_reference_dictionary.h"
#include "model/localization/locale.h"

namespace corvane {

class LocalizationTextTable final {
public:
    explicit LocalizationTextTable(VeloraLocaleType locale = VeloraLocaleType::None) : localeType(locale) {}

    VeloraLocaleType VeloraLocale() const { return localeType; }
    void SetVeloraLocale(VeloraLocaleType locale) { localeType = locale; }

    // Null if the table has no such key. An empty text is there, and counts as missing only where it is shown.
    const std::string* Get(std::string_view key) const;

    // Leaves a key that is there as it is.
    void AddKey(std::string key, std::string value);
    // Adds the key if it is not there.
    void UpdateLocalizationText(std::string key, std::string updatedText);

    // The stored form is Entries().List; see KeyReferenceDictionary.
    KeyReferenceDictionary<std::string>& Entries() { return entries; }
    const KeyReferenceDictionary<std::string>& Entries() const { return entries; }

private:
    VeloraLocaleType localeType;
    KeyReferenceDictionary<std::string> entries;
};

}  // namespace corvane
