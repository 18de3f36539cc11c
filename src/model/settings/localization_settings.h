// The languages on offer and the stores that hold their texts.
#pragma once

#include <vector>

#include "model/localization/locale.h"

namespace corvane {

class JsonFields;

// Its texts are in the package, in the folder of texts/ that is named after its type.
struct LocalizationStore {
    LocalizationStoreType Type = LocalizationStoreType::Generic;

    void Read(JsonFields& fields);
};

struct LocalizationSettings {
    std::vector<VeloraLocale> Locales;  // In the order of the language choosers.
    std::vector<LocalizationStore> LocalizationStores;
    VeloraLocale DefaultLocale;

    // Whether there is a Generic store and no type occurs twice. Logs what is wrong.
    bool ValidateSettings() const;

    void Read(JsonFields& fields);
};

}  // namespace corvane
