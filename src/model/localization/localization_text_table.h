// The texts of one store in one language, by key, with the operations by which the content build puts them together.
#pragma once

#include <set>

#include "model/localization/key_reference_dictionary.h"
#include "model/localization/locale.h"
#include "model/localization/localization_key_store.h"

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
    // False if the key is not there.
    bool RemoveKey(std::string_view key);

    // What SanitizeKeys changed, each in the order of the keys.
    struct SanitizedKeys {
        std::vector<std::string> Removed;
        std::vector<std::string> Added;
    };

    // Removes every key that the store does not have, then gives each of its keys that the table lacks an empty
    // text, which the service treats as missing: so the table holds exactly the store's keys.
    SanitizedKeys SanitizeKeys(const LocalizationKeyStore& referenceKeySet);
    std::vector<std::string> RemoveKeysNotIn(const LocalizationKeyStore& referenceKeySet);
    std::vector<std::string> AddMissingKeys(const LocalizationKeyStore& referenceKeySet);

    // The stored form is Entries().List; see KeyReferenceDictionary.
    KeyReferenceDictionary<std::string>& Entries() { return entries; }
    const KeyReferenceDictionary<std::string>& Entries() const { return entries; }

private:
    VeloraLocaleType localeType;
    KeyReferenceDictionary<std::string> entries;
};

}  // namespace corvane
