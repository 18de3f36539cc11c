#include "pack/show_texts.h"

#include <algorithm>
#include <cctype>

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

void AddTo(std::map<VeloraLocaleType, LocalizationTextTable>& tables, const fs::path& file, bool replaces) {
    for (auto& [key, translations] : TextLocalizationResolver::ReadTopic(file)) {
        for (auto& [locale, text] : translations) {
            auto& table = tables.try_emplace(locale, locale).first->second;
            replaces ? table.UpdateLocalizationText(key, std::move(text)) : table.AddKey(key, std::move(text));
        }
    }
}

}  // namespace

void ShowTexts::Import(const fs::path& folder) {
    if (!is_directory(folder / "texts")) return;
    for (const fs::path& file : fs::recursive_directory_iterator(folder / "texts")) {
        if (file.extension() != ".json") continue;
        const fs::path name = file.lexically_relative(folder);
        if (!ParseEnum<LocalizationStoreType>(file.parent_path().filename().string()))
            throw std::runtime_error(name.string() + ": its folder is not named after a localisation store");
        std::map<VeloraLocaleType, LocalizationTextTable> tables;
        AddTo(tables, file, true);
        if (exists(package / name)) AddTo(tables, package / name, false);

        Json topic = Json::object();
        for (auto& [locale, table] : tables) {
            table.Entries().OnBeforeSerialize();
            for (const auto& [key, text] : table.Entries().List) topic[key][CodeOf(locale)] = text;
        }
        WriteFileAtomically(package / name, topic.dump(2));
    }
}

void ShowTexts::ReferVehicle(const JsonNode& vehicle, const std::vector<JsonNode>& triggers) {
    JsonFields fields(vehicle);
    for (const char* key : {"localizedName", "localizedTypeName"})
        Refer(ElementsOf(fields, "vehicleExteriorMaterials"), key, "localizationStoreType");
    Refer(ElementsOf(fields, "generalInfos"), "localizedDescriptionKey", "localizedDescriptionStoreType");
    Refer(triggers, "localizedNameKey", "localizedNameStoreType", std::nullopt, true);
    Refer(triggers, "localizedDescriptionKey", "localizedDescriptionStoreType", std::nullopt, true);
}

void ShowTexts::ReferScenery(const JsonNode& list) {
    if (list.IsArray()) Refer(list.Elements(), "localizedNameKey", "localizedStoreType");
}

void ShowTexts::ReferLibrary(const JsonNode& exteriorMaterialLibrary) {
    if (!exteriorMaterialLibrary.IsObject()) return;
    JsonFields fields(exteriorMaterialLibrary);
    const auto store = fields.Find("localizationStoreType");
    const auto type = store ? store->As<LocalizationStoreType>() : LocalizationStoreType::Generic;
    for (const char* key : {"localizedName", "localizedTypeName"})
        Refer(ElementsOf(fields, "localizedVehicleExteriorMaterials"), key, {}, type);
}

void ShowTexts::Refer(const std::vector<JsonNode>& entries, std::string_view keyField, std::string_view storeField,
                      std::optional<LocalizationStoreType> givenStore, bool onlyIfEnabled) {
    for (const JsonNode& entry : entries) {
        if (!entry.IsObject()) continue;
        JsonFields fields(entry);
        // A trigger shows its keys' texts when it has a name key, unless it says otherwise.
        const auto nameKey = fields.Find("localizedNameKey");
        const auto enabled = fields.Find("localizationEnabled");
        if (onlyIfEnabled && !(enabled ? enabled->As<bool>() : nameKey && !nameKey->As<std::string>().empty()))
            continue;
        const auto key = fields.Find(keyField);
        if (!key || !key->IsString() || key->As<std::string>().empty()) continue;
        const auto store = storeField.empty() ? std::nullopt : fields.Find(storeField);
        const auto type =
            store ? store->As<LocalizationStoreType>() : givenStore.value_or(LocalizationStoreType::Generic);
        keyStores[type].AddKey(key->As<std::string>());
        references[type].push_back({key->As<std::string>(), key->Context().Source + ": " + key->Path()});
    }
}

void ShowTexts::Check() const {
    const auto settings = ReadJsonFile<LocalizationSettings>(package / "settings/localization.json");
    const VeloraLocaleType language = settings.DefaultLocale.LocaleType;
    std::vector<std::string> problems;
    for (const auto& [type, keys] : keyStores) {
        const bool isKnown = std::ranges::count(settings.LocalizationStores, type, &LocalizationStore::Type) > 0;
        const auto resolver = TextLocalizationResolver::Load(package / "texts" / EnumName(type));
        const LocalizationTextTable* table = resolver.GetLocalizationProvider(language);
        std::set<std::string> missing;
        for (const std::string& key : keys.Keys()) {
            const std::string* text = table ? table->Get(key) : nullptr;
            if (!text || text->empty()) missing.insert(key);
        }
        for (const auto& [key, where] : references.at(type)) {
            if (!isKnown) {
                problems.push_back(Format("{0}: the store {1} is not one of the application's", where, type));
            } else if (missing.contains(key)) {
                problems.push_back(Format("{0}: the store {1} has no {2} text '{3}'", where, type, language, key));
            }
        }
    }
    if (problems.empty()) return;
    std::string message;
    for (const std::string& problem : problems) message += (message.empty() ? "" : "\n") + problem;
    throw std::runtime_error(message);
}

}  // namespace corvane
