/*
 * Merges the show's texts into the package, gathers the keys that the content refers to, and
 * finally trims and completes each store to match. The constructor has to run before the first
 * Import, since it counts every key found in the package as referred to, and the show's own keys
 * must earn that by a reference. The Refer methods collect keys and places per store without
 * looking at any text. Finish reads the merged files back, reports all missing texts together, and
 * only then changes the topic files.
 */
#include "pack/show_texts.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/io/atomic_file.h"
#include "engine/text/format.h"
#include "model/localization/text_localization_resolver.h"
#include "model/settings/localization_settings.h"
#include "pack/source_tree.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

std::string CodeOf(VeloraLocaleType locale) {
    std::string code = EnumName(locale);
    std::ranges::transform(code, code.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return code;
}

// With replaces set, the texts of the file win over those already in the tables; without it, the
// file only adds what is absent. The second locale given to try_emplace is the new table's
// constructor argument.
void AddTo(std::map<VeloraLocaleType, LocalizationTextTable>& tables, const fs::path& file, bool replaces) {
    for (auto& [key, translations] : TextLocalizationResolver::ReadTopic(file)) {
        for (auto& [locale, text] : translations) {
            auto& table = tables.try_emplace(locale, locale).first->second;
            replaces ? table.UpdateLocalizationText(key, std::move(text)) : table.AddKey(key, std::move(text));
        }
    }
}

// The type of the component that shows the text of a key in the scene.
constexpr std::string_view CanvasTextType = "LocalizedCanvasText";

// One key of a topic file in the package.
struct TopicEntry {
    std::string Key;  // As written. An earlier topic file of the store may have it, and the store another name for it.
    fs::path File;    // Within the package.
    Translations Texts;
};

// A store's texts as the applications read them, by the names that they give the keys, one table per language.
struct PackagedStore {
    // The names can differ from the written keys: a key that occurs a second time gets another
    // name, by which Dropped recognises it.
    KeyReferenceDictionary<TopicEntry> Entries;
    std::map<VeloraLocaleType, LocalizationTextTable> LocalizationTextTables;
};

PackagedStore ReadStore(const fs::path& package, LocalizationStoreType type, const LocalizationSettings& settings) {
    PackagedStore store;
    for (const fs::path& file : TextLocalizationResolver::TopicFiles(package / "texts" / EnumName(type))) {
        for (auto& [key, texts] : TextLocalizationResolver::ReadTopic(file))
            store.Entries.List.push_back({key, {key, file.lexically_relative(package), std::move(texts)}});
    }
    // The names of the entries are made from the list here, so this comes before the loop over the
    // entries below.
    store.Entries.OnAfterDeserialize();
    // Every offered language gets a table even if no file has a text in it. Otherwise Finish would
    // not notice that all of its keys are missing.
    for (const VeloraLocale& locale : settings.Locales)
        store.LocalizationTextTables.try_emplace(locale.LocaleType, locale.LocaleType);
    for (const auto& [name, entry] : store.Entries) {
        // Filed under the entry's name instead of its written key, so that a repeated key cannot
        // overwrite the text of the first one.
        for (const auto& [locale, text] : entry.Texts)
            store.LocalizationTextTables.try_emplace(locale, locale).first->second.UpdateLocalizationText(name, text);
    }
    return store;
}

// A repeated key is explained first, since its name differs from what the author wrote; the
// message uses the written key and points to the file that holds the first one.
std::string Dropped(const PackagedStore& store, const TopicEntry& entry, const std::string& name, bool isKnownStore) {
    if (entry.Key != name) {
        const auto first = store.Entries.find(entry.Key);
        const std::string earlier =
            first == store.Entries.end() ? "an earlier topic file" : first->second.File.string();
        return Format("{0}: '{1}' is not shipped: {2} has this key already", entry.File, entry.Key, earlier);
    }
    if (!isKnownStore) return Format("{0}: '{1}' is not shipped: the application has no such store", entry.File, name);
    return Format("{0}: '{1}' is not shipped: nothing refers to it", entry.File, name);
}

// The default language's text can stand in only if it exists, is not empty and belongs to another
// language than the one that lacks it; in the other cases the key itself is shown.
std::string Filled(const PackagedStore& store, const TopicEntry& entry, const std::string& name,
                   VeloraLocaleType locale, VeloraLocaleType defaultLocale) {
    const auto fallback = store.LocalizationTextTables.find(defaultLocale);
    const std::string* text = fallback == store.LocalizationTextTables.end() ? nullptr : fallback->second.Get(name);
    if (locale == defaultLocale || !text || text->empty())
        return Format("{0}: '{1}' has no {2} text, and shows as its key", entry.File, name, locale);
    return Format("{0}: '{1}' has no {2} text, and shows the {3} one", entry.File, name, locale, defaultLocale);
}

}  // namespace

ShowTexts::ShowTexts(fs::path package) : package(std::move(package)) {
    const fs::path folder = this->package / "texts";
    if (!is_directory(folder)) return;
    for (const fs::path& store : fs::directory_iterator(folder)) {
        const auto type = ParseEnum<LocalizationStoreType>(store.filename().string());
        if (!type) continue;
        for (const fs::path& file : TextLocalizationResolver::TopicFiles(store)) {
            // Only the key store is filled, not the references: these keys are kept by Finish, but
            // a missing text for one of them is no error.
            for (const auto& [key, texts] : TextLocalizationResolver::ReadTopic(file))
                stores[*type].KeyStore.AddKey(key);
        }
    }
}

// Each call merges into what the package holds by then, so with several show folders the last one
// imported wins.
void ShowTexts::Import(const fs::path& folder) {
    if (!is_directory(folder / "texts")) return;
    for (const fs::path& file : fs::recursive_directory_iterator(folder / "texts")) {
        if (file.extension() != ".json") continue;
        // The name still begins with "texts", so the same relative path serves for the file in the
        // package.
        const fs::path name = file.lexically_relative(folder);
        if (!ParseEnum<LocalizationStoreType>(file.parent_path().filename().string()))
            throw std::runtime_error(name.string() + ": its folder is not named after a localisation store");
        std::map<VeloraLocaleType, LocalizationTextTable> tables;
        AddTo(tables, file, true);
        // The show's texts are in the tables already, and the package's fill the gaps. If the show
        // has only an English text for a key and the package has English and German, the result is
        // the show's English and the package's German.
        if (exists(package / name)) AddTo(tables, package / name, false);

        Json topic = Json::object();
        for (auto& [locale, table] : tables) {
            // Brings the list up to date with the dictionary; the loop below reads the list.
            table.Entries().OnBeforeSerialize();
            for (const auto& [key, text] : table.Entries().List) topic[key][CodeOf(locale)] = text;
        }
        WriteFileAtomically(package / name, topic.dump(2));
    }
}

// The triggers come separately from the vehicle, and only those with localisation switched on
// count. Colours, infos and seats count whenever they give a key.
void ShowTexts::ReferVehicle(const JsonNode& vehicle, const std::vector<JsonNode>& triggers) {
    JsonFields fields(vehicle);
    for (const char* key : {"localizedName", "localizedTypeName"})
        Refer(ElementsOf(fields, "vehicleExteriorMaterials"), key, "localizationStoreType");
    Refer(ElementsOf(fields, "generalInfos"), "localizedDescriptionKey", "localizedDescriptionStoreType");
    // The viewer names the seats in the user interface's store.
    Refer(ElementsOf(fields, "interiorCameraAnchors"), "localizationKey", {}, LocalizationStoreType::Generic);
    Refer(triggers, "localizedNameKey", "localizedNameStoreType", std::nullopt, true);
    Refer(triggers, "localizedDescriptionKey", "localizedDescriptionStoreType", std::nullopt, true);
}

void ShowTexts::ReferScenery(const JsonNode& list) {
    if (list.IsArray()) Refer(list.Elements(), "localizedNameKey", "localizedStoreType");
}

// One store holds for all entries of the library, unlike a vehicle's own colours, which can each
// name theirs.
void ShowTexts::ReferLibrary(const JsonNode& exteriorMaterialLibrary) {
    if (!exteriorMaterialLibrary.IsObject()) return;
    JsonFields fields(exteriorMaterialLibrary);
    const auto store = fields.Find("localizationStoreType");
    const auto type = store ? store->As<LocalizationStoreType>() : LocalizationStoreType::Generic;
    for (const char* key : {"localizedName", "localizedTypeName"})
        Refer(ElementsOf(fields, "localizedVehicleExteriorMaterials"), key, {}, type);
}

void ShowTexts::ReferComponent(const JsonNode& component) {
    const auto type = JsonFields(component).Find("type");
    if (type && type->IsString() && type->As<std::string>() == CanvasTextType) Refer({component}, "key", "storeType");
}

void ShowTexts::Refer(const std::vector<JsonNode>& entries, std::string_view keyField, std::string_view storeField,
                      std::optional<LocalizationStoreType> givenStore, bool onlyIfEnabled) {
    for (const JsonNode& entry : entries) {
        if (!entry.IsObject()) continue;
        JsonFields fields(entry);
        // A trigger shows its keys' texts when it has a name key, unless it says otherwise.
        const auto nameKey = fields.Find("localizedNameKey");
        const auto enabled = fields.Find("localizationEnabled");
        // An explicit setting decides. Without one, a trigger with only a description key is
        // skipped, while one with a name key has both its keys noted. With the setting true, a
        // description alone counts as well.
        if (onlyIfEnabled && !(enabled ? enabled->As<bool>() : nameKey && !nameKey->As<std::string>().empty()))
            continue;
        const auto key = fields.Find(keyField);
        if (!key || !key->IsString() || key->As<std::string>().empty()) continue;
        const auto store = storeField.empty() ? std::nullopt : fields.Find(storeField);
        // The entry's own store goes first, then the one given by the caller, then Generic.
        const auto type =
            store ? store->As<LocalizationStoreType>() : givenStore.value_or(LocalizationStoreType::Generic);
        Store& referred = stores[type];
        // The key store decides what is kept, and the reference is what gets checked and reported,
        // so a key used in two places is reported for both.
        referred.KeyStore.AddKey(key->As<std::string>());
        referred.References.push_back({key->As<std::string>(), key->Context().Source + ": " + key->Path()});
    }
}

// Works in two stages: the first only reads and throws if any reference fails, the second rewrites
// the stores. A failed check thus leaves the topic files as Import wrote them.
std::vector<std::string> ShowTexts::Finish() {
    const auto settings = ReadJsonFile<LocalizationSettings>(package / "settings/localization.json");
    const VeloraLocaleType language = settings.DefaultLocale.LocaleType;
    const auto isKnown = [&](LocalizationStoreType type) {
        return std::ranges::count(settings.LocalizationStores, type, &LocalizationStore::Type) > 0;
    };
    std::map<LocalizationStoreType, PackagedStore> packaged;
    if (is_directory(package / "texts")) {
        for (const fs::path& folder : fs::directory_iterator(package / "texts")) {
            if (const auto type = ParseEnum<LocalizationStoreType>(folder.filename().string()))
                packaged.emplace(*type, ReadStore(package, *type, settings));
        }
    }

    std::vector<std::string> problems;
    for (const auto& [type, store] : stores) {
        // A store without a folder gets an empty entry here, so its references are reported as
        // missing texts.
        const PackagedStore& texts = packaged.try_emplace(type).first->second;
        const auto table = texts.LocalizationTextTables.find(language);
        // An unknown store is reported in place of a missing text, so each reference gives one
        // line at most. A text that is present but empty counts as missing.
        for (const auto& [key, where] : store.References) {
            const std::string* text = table == texts.LocalizationTextTables.end() ? nullptr : table->second.Get(key);
            if (!isKnown(type)) {
                problems.push_back(Format("{0}: the store {1} is not one of the application's", where, type));
            } else if (!text || text->empty()) {
                problems.push_back(Format("{0}: the store {1} has no {2} text '{3}'", where, type, language, key));
            }
        }
    }
    if (!problems.empty()) {
        std::string message;
        for (const std::string& problem : problems) message += (message.empty() ? "" : "\n") + problem;
        throw std::runtime_error(message);
    }

    std::vector<std::string> notes;
    for (auto& [type, texts] : packaged) {
        // The texts of a store that the application does not have are never shown.
        const auto known = stores.find(type);
        // An empty key store makes the call below remove every key, which is how an unknown store
        // loses all its texts.
        const LocalizationKeyStore referred =
            isKnown(type) && known != stores.end() ? known->second.KeyStore : LocalizationKeyStore();
        std::set<std::string> dropped;
        std::map<std::string, std::vector<VeloraLocaleType>> filled;
        for (auto& [locale, table] : texts.LocalizationTextTables) {
            // Makes the table's keys equal to the referred ones. With a and b referred to and a
            // and c present, c is removed and b is added with an empty text. The added keys are
            // gathered over all languages, so one key may be filled in several.
            const auto [removed, added] = table.SanitizeKeys(referred);
            dropped.insert(removed.begin(), removed.end());
            for (const std::string& key : added) filled[key].push_back(locale);
        }

        // Only the files with a dropped or filled key are entered here; the others stay untouched
        // on disk.
        std::map<fs::path, Json> changed;
        for (const auto& [name, entry] : texts.Entries) {
            if (dropped.contains(name)) notes.push_back(Dropped(texts, entry, name, isKnown(type)));
            for (const VeloraLocaleType locale : filled[name])
                notes.push_back(Filled(texts, entry, name, locale, language));
            // Looking the name up above has created an empty list for a key that needed no
            // filling, which counts as no change here.
            if (dropped.contains(name) || !filled[name].empty()) changed.try_emplace(entry.File, Json::object());
        }
        // A marked file is rebuilt from all its remaining texts, changed or not, because it is
        // replaced as a whole. Each name left in the tables has an entry: a referred key either
        // came from a topic file or passed the check above.
        for (const auto& [locale, table] : texts.LocalizationTextTables) {
            for (const auto& [name, text] : table.Entries()) {
                const auto topic = changed.find(texts.Entries.at(name).File);
                if (topic != changed.end()) topic->second[name][CodeOf(locale)] = text;
            }
        }
        for (const auto& [file, topic] : changed) {
            // Each key of this file was dropped, so the file goes too.
            if (topic.empty()) {
                fs::remove(package / file);
            } else {
                WriteFileAtomically(package / file, topic.dump(2));
            }
        }
    }
    return notes;
}

}  // namespace corvane
