/*
 * Reads the languages and the text stores and refuses combinations that do not fit together.
 * ValidateSettings logs the particular reason, and Read turns its false into a failure of the
 * field.
 */
#include "model/settings/localization_settings.h"

#include <set>

#include "core/logging/debug_console.h"
#include "core/utilities/find_first.h"
#include "engine/json/json_reader.h"

namespace corvane {

bool LocalizationSettings::ValidateSettings() const {
    std::set<LocalizationStoreType> types;
    for (const LocalizationStore& store : LocalizationStores) types.insert(store.Type);

    // An empty list of stores ends here as well.
    if (!types.contains(LocalizationStoreType::Generic)) {
        DebugConsole::LogError(LogScope::Localization, "Default localization store is not set!");
        return false;
    }
    // The set drops repeats, so two Generic stores give 1 type against 2 stores.
    if (types.size() != LocalizationStores.size()) {
        DebugConsole::LogError(LogScope::Localization, "Each localizaton store should be unique in type!");
        return false;
    }
    return true;
}

void LocalizationStore::Read(JsonFields& fields) {
    fields.Required("type", Type);
}

void LocalizationSettings::Read(JsonFields& fields) {
    fields.Required("locales", Locales);
    fields.Required("localizationStores", LocalizationStores);
    fields.Required("defaultLocale", DefaultLocale);
    // Needs both the locales and the default to be read already. Only LocaleType is compared, so
    // other differences between the default and its listed entry go unnoticed.
    if (!FindFirst(Locales, &VeloraLocale::LocaleType, DefaultLocale.LocaleType))
        fields.Fail("defaultLocale", "is not among the locales");
    if (!ValidateSettings()) fields.Fail("localizationStores", "must list Generic, and no type twice");
}

}  // namespace corvane
