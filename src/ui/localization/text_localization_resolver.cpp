/*
 * Reads a folder of JSON files into one table per locale and answers look-ups from these tables.
 * Load merges the files in sorted order, renames a key that is already taken, and hands the
 * finished tables to the constructor. Resolve then only reads them.
 */
#include "ui/localization/text_localization_resolver.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/logging/debug_console.h"
#include "engine/json/json_reader.h"
#include "engine/text/format.h"

namespace corvane {
namespace {

// The sorted set matters: directory_iterator promises no order, and the order decides which of two
// equal keys keeps its name.
std::set<std::filesystem::path> TopicFiles(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    return files;
}

VeloraLocaleType LocaleOf(std::string code, const JsonNode& text) {
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto locale = ParseEnum<VeloraLocaleType>(code);
    if (!locale) text.Fail("unknown language");
    return *locale;
}

}  // namespace

TextLocalizationResolver TextLocalizationResolver::Load(const std::filesystem::path& folder) {
    Tables tables;
    std::set<std::string> keys;
    for (const auto& file : TopicFiles(folder)) {
        const auto document = JsonDocument::Load(file);
        for (auto [key, translations] : document.Root().Members()) {
            while (!keys.insert(key).second) {
                DebugConsole::LogWarning(LogScope::Localization,
                                         Format("{0} repeats the key {1}", file.filename(), key));
                // A failed insert leaves the size as it was, so with 3 keys taken a second "A"
                // becomes "A-3". The loop then tests the new name as well.
                key = Format("{0}-{1:N0}", key, keys.size());
            }
            for (const auto& [code, text] : translations.Members()) {
                tables[LocaleOf(code, text)][key] = text.As<std::string>();
            }
        }
    }
    return TextLocalizationResolver(std::move(tables));
}

std::string_view TextLocalizationResolver::Resolve(VeloraLocaleType locale, std::string_view key) const {
    // An empty store answers quietly, while a store that has other languages but not this one logs
    // an error.
    if (tables.empty()) return {};
    const auto table = tables.find(locale);
    if (table == tables.end()) {
        DebugConsole::LogError(LogScope::Localization,
                               Format("Failed to find TextLocalizationProvider for locale '{0}'", locale));
        return {};
    }
    const auto entry = table->second.find(key);
    // The view points into the table, so it must not outlive the tables of this resolver.
    return entry == table->second.end() ? std::string_view() : entry->second;
}

}  // namespace corvane
