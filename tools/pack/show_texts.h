// The texts of a show. It lays them over the application's in the package, and checks that every key that the
// show's content refers to has a text, so that no screen shows a key in place of one.
#pragma once

#include <filesystem>
#include <map>

#include "engine/json/json_reader.h"
#include "model/localization/locale.h"
#include "model/localization/localization_key_store.h"

namespace corvane {

class ShowTexts {
public:
    explicit ShowTexts(std::filesystem::path package) : package(std::move(package)) {}

    // Lays the texts/ of a show folder over those in the package: a text of the show replaces the package's text of
    // that key in that language, and leaves its other languages as they were.
    void Import(const std::filesystem::path& folder);

    // Note the keys to which a vehicle's colours, general infos and localised triggers refer; those of a list of
    // grounds or virtual displays; and those of a paint library.
    void ReferVehicle(const JsonNode& vehicle, const std::vector<JsonNode>& triggers);
    void ReferScenery(const JsonNode& list);
    void ReferLibrary(const JsonNode& exteriorMaterialLibrary);

    // Throws with one line for every reference to a key that has no text in the default language, or that lies in
    // a store that the application does not have.
    void Check() const;

private:
    struct Reference {
        std::string Key;
        std::string Where;  // The file and the field.
    };

    void Refer(const std::vector<JsonNode>& entries, std::string_view keyField, std::string_view storeField,
               std::optional<LocalizationStoreType> givenStore = std::nullopt, bool onlyIfEnabled = false);

    std::filesystem::path package;
    std::map<LocalizationStoreType, LocalizationKeyStore> keyStores;
    std::map<LocalizationStoreType, std::vector<Reference>> references;
};

}  // namespace corvane
