// The texts of one store, in all its languages.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "model/localization/locale.h"
#include "model/localization/localization_text_table.h"

namespace corvane {

// A key's texts, in every language that has one.
using Translations = std::map<VeloraLocaleType, std::string>;

class TextLocalizationResolver final {
public:
    using Tables = std::map<VeloraLocaleType, LocalizationTextTable>;

    explicit TextLocalizationResolver(Tables tables) : tables(std::move(tables)) {}

    // Reads the folder's topic files, {"Key": {"de": ..., "en": ...}}, in the order of their names. A folder that does
    // not exist is an empty store. A key that comes again is kept as "Key-<its position among all the store's keys>",
    // with a warning. Throws JsonError.
    static TextLocalizationResolver Load(const std::filesystem::path& folder);

    // The topic files of a store's folder, in the order in which Load reads them.
    static std::set<std::filesystem::path> TopicFiles(const std::filesystem::path& folder);
    // The entries of one topic file, in their order.
    static std::vector<KeyReferencePair<Translations>> ReadTopic(const std::filesystem::path& file);

    // The table of that language; null if the store has none.
    const LocalizationTextTable* GetLocalizationProvider(VeloraLocaleType locale) const;

    // Empty if there is no such text.
    std::string_view Resolve(VeloraLocaleType locale, std::string_view key) const;

    const Tables& LocalizationProviders() const { return tables; }

private:
    Tables tables;
};

}  // namespace corvane
