// The texts of a show. It lays them over the application's in the package, checks that every key that the show's
// content refers to has a text, so that no screen shows a key in place of one, and ships no text that nothing refers
// to.
#pragma once

#include <filesystem>
#include <map>

#include "engine/json/json_reader.h"
#include "model/localization/locale.h"
#include "model/localization/localization_key_store.h"

namespace corvane {

class ShowTexts {
public:
    // The package holds the application's own texts, whose keys its code refers to: they all count as referred to.
    explicit ShowTexts(std::filesystem::path package);

    // Lays the texts/ of a show folder over those in the package: a text of the show replaces the package's text of
    // that key in that language, and leaves its other languages as they were.
    void Import(const std::filesystem::path& folder);

    // Note the keys to which a vehicle's colours, general infos, seats and localised triggers refer; those of a list
    // of grounds or virtual displays; those of a paint library; and that of a component which shows a text.
    void ReferVehicle(const JsonNode& vehicle, const std::vector<JsonNode>& triggers);
    void ReferScenery(const JsonNode& list);
    void ReferLibrary(const JsonNode& exteriorMaterialLibrary);
    void ReferComponent(const JsonNode& component);

    // Throws with one line for every reference to a key that has no text in the default language, or that lies in
    // a store that the application does not have. Then leaves each store in the package with exactly the keys that
    // are referred to: a key that nothing refers to is dropped, and so is a key that an earlier topic file of the
    // store has already, which the application would never show; a key without a text in one of the offered
    // languages gets an empty one there, which shows the default language's. Returns one line for each change.
    std::vector<std::string> Finish();

private:
    struct Reference {
        std::string Key;
        std::string Where;  // The file and the field.
    };

    // What is known of one store before its texts are read.
    struct Store {
        // Every key that the application or the content refers to.
        LocalizationKeyStore KeyStore;
        // Those of the content, to be checked.
        std::vector<Reference> References;
    };

    void Refer(const std::vector<JsonNode>& entries, std::string_view keyField, std::string_view storeField,
               std::optional<LocalizationStoreType> givenStore = std::nullopt, bool onlyIfEnabled = false);

    std::filesystem::path package;
    std::map<LocalizationStoreType, Store> stores;
};

}  // namespace corvane
