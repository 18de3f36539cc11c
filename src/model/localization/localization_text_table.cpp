/*
 * Looks up and edits the texts of one language, and aligns them with a key store. With the keys A
 * and C in the table and A and B in the store, SanitizeKeys removes C and adds B with an empty
 * text.
 */
#include "model/localization/localization_text_table.h"

namespace corvane {

const std::string* LocalizationTextTable::Get(std::string_view key) const {
    const auto entry = entries.find(key);
    // The pointer leads into the map itself, so it must not be used after its key is removed.
    return entry == entries.end() ? nullptr : &entry->second;
}

void LocalizationTextTable::AddKey(std::string key, std::string value) {
    entries.try_emplace(std::move(key), std::move(value));
}

void LocalizationTextTable::UpdateLocalizationText(std::string key, std::string updatedText) {
    entries.insert_or_assign(std::move(key), std::move(updatedText));
}

bool LocalizationTextTable::RemoveKey(std::string_view key) {
    const auto entry = entries.find(key);
    if (entry == entries.end()) return false;
    entries.erase(entry);
    return true;
}

LocalizationTextTable::SanitizedKeys LocalizationTextTable::SanitizeKeys(const LocalizationKeyStore& referenceKeySet) {
    // Kept in a local so that removal is finished before the missing keys are added.
    auto removed = RemoveKeysNotIn(referenceKeySet);
    return {std::move(removed), AddMissingKeys(referenceKeySet)};
}

std::vector<std::string> LocalizationTextTable::RemoveKeysNotIn(const LocalizationKeyStore& referenceKeySet) {
    // Stray keys are collected first, because erasing an entry inside the loop would invalidate
    // the iterator it stands on.
    std::vector<std::string> stray;
    for (const auto& [key, text] : entries) {
        if (!referenceKeySet.Contains(key)) stray.push_back(key);
    }
    for (const std::string& key : stray) RemoveKey(key);
    return stray;
}

std::vector<std::string> LocalizationTextTable::AddMissingKeys(const LocalizationKeyStore& referenceKeySet) {
    std::vector<std::string> added;
    for (const std::string& key : referenceKeySet.Keys()) {
        // Tests for the key and not for its text, so an existing empty text is not reported as
        // added.
        if (Get(key)) continue;
        AddKey(key, "");
        added.push_back(key);
    }
    return added;
}

}  // namespace corvane
