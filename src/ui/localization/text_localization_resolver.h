// The texts of one store, in all its languages.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "model/localization/locale.h"

namespace corvane {

using LocalizationTextTable = std::map<std::string, std::string, std::less<>>;

class TextLocalizationResolver final {
public:
    using Tables = std::map<VeloraLocaleType, LocalizationTextTable>;

    explicit TextLocalizationResolver(Tables tables) : tables(std::move(tables)) {}

    // Reads the folder's topic files, {"Key": {"de": ..., "en": ...}}, in the order of their names. A folder that does
    // not exist is an empty store. A key that comes again is kept as "Key-<position>", with a warning. Throws
    // JsonError.
    static TextLocalizationResolver Load(const std::filesystem::path& folder);

    // Empty if there is no such text.
    std::string_view Resolve(VeloraLocaleType locale, std::string_view key) const;

    const Tables& LocalizationProviders() const { return tables; }

private:
    Tables tables;
};

}  // namespace corvane
