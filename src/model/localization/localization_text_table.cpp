#include "model/localization/localization_text_table.h"

namespace corvane {

const std::string* LocalizationTextTable::Get(std::string_view key) const {
    const auto entry = entries.find(key);
    return entry == entries.end() ? nullptr : &entry->second;
}

void LocalizationTextTable::AddKey(std::string key, std::string value) {
    entries.try_emplace(std::move(key), std::move(value));
}

void LocalizationTextTable::UpdateLocalizationText(std::string key, std::string updatedText) {
    entries.insert_or_assign(std::move(key), std::move(updatedText));
}

}  // namespace corvane
