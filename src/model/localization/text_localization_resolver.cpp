/*
 * Turns a folder of topic files, grouped by key and then by language, into one table per language.
 * Load lists the files, joins their entries into a single list, settles repeated keys and only
 * then fills the tables. Resolve later picks the table by language and the text by key.
 */
#include "model/localization/text_localization_resolver.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/logging/debug_console.h"
#include "engine/json/json_reader.h"
#include "engine/text/format.h"

namespace corvane {
namespace {

VeloraLocaleType LocaleOf(std::string code, const JsonNode& text) {
    // The files write codes in lower case and the enumeration in upper case, so "de" becomes DE.
    // The unsigned parameter matters, as toupper is undefined for negative values.
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::toupper(letter); });
    const auto locale = ParseEnum<VeloraLocaleType>(code);
    if (!locale) text.Fail("unknown language");
    return *locale;
}

}  // namespace

std::set<std::filesystem::path> TextLocalizationResolver::TopicFiles(const std::filesystem::path& folder) {
    // A directory is iterated in no specified order; the set sorts the paths, which keeps the
    // positions used in renamed keys stable.
    std::set<std::filesystem::path> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Only the folder itself is searched, not its subfolders, and the extension has to match
        // exactly.
        if (entry.path().extension() == ".json") files.insert(entry.path());
    }
    return files;
}

std::vector<KeyReferencePair<Translations>> TextLocalizationResolver::ReadTopic(const std::filesystem::path& file) {
    std::vector<KeyReferencePair<Translations>> entries;
    const auto document = JsonDocument::Load(file);
    for (const auto& [key, translations] : document.Root().Members()) {
        // The reference stays valid because nothing is appended to entries until this key's
        // languages are read.
        Translations& texts = entries.emplace_back(key).Reference;
        for (const auto& [code, text] : translations.Members()) texts[LocaleOf(code, text)] = text.As<std::string>();
    }
    return entries;
}

TextLocalizationResolver TextLocalizationResolver::Load(const std::filesystem::path& folder) {
    KeyReferenceDictionary<Translations> store;
    // All files go into one list, so a key repeated in another file is noticed as well.
    for (const auto& file : TopicFiles(folder)) std::ranges::move(ReadTopic(file), std::back_inserter(store.List));
    // If "Title" is at positions 2 and 7, the first keeps its name and the second becomes
    // "Title-7", unless that name is taken.
    for (const std::string& renamed : store.OnAfterDeserialize()) {
        DebugConsole::LogWarning(LogScope::Localization, Format("{0} repeats a key, whose later texts are kept as {1}",
                                                                folder.filename(), renamed));
    }
    Tables tables;
    for (const auto& [key, translations] : store) {
        for (const auto& [locale, text] : translations) {
            // The first locale is the map's key, the second the table's constructor argument; an
            // existing table is left as it is.
            tables.try_emplace(locale, locale).first->second.UpdateLocalizationText(key, text);
        }
    }
    return TextLocalizationResolver(std::move(tables));
}

const LocalizationTextTable* TextLocalizationResolver::GetLocalizationProvider(VeloraLocaleType locale) const {
    const auto table = tables.find(locale);
    return table == tables.end() ? nullptr : &table->second;
}

std::string_view TextLocalizationResolver::Resolve(VeloraLocaleType locale, std::string_view key) const {
    // A store without any texts answers silently; the error below is for one that has other
    // languages but not this one.
    if (tables.empty()) return {};
    const LocalizationTextTable* table = GetLocalizationProvider(locale);
    if (!table) {
        DebugConsole::LogError(LogScope::Localization,
                               Format("Failed to find TextLocalizationProvider for locale '{0}'", locale));
        return {};
    }
    const std::string* text = table->Get(key);
    // A missing key and an empty text look alike to the caller. The view points into the table, so
    // it must not outlive that entry.
    return text ? std::string_view(*text) : std::string_view();
}

}  // namespace corvane
