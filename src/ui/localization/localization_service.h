// Turns a key into the text of the show's language, and remembers that language for the next start.
#pragma once

#include "engine/lifetime/service.h"
#include "engine/streams/event.h"
#include "model/localization/text_localization_resolver.h"
#include "model/settings/localization_settings.h"

namespace corvane {

class LocalizationService final : public Service {
public:
    // The folder holds one folder of texts for each store. Throws if the settings or the texts are not valid.
    LocalizationService(const LocalizationSettings& settings, const std::filesystem::path& textsFolder);

    // Falls back to the default language, and then to a marker that shows the key. Empty for an unknown store.
    std::string ResolveTextKey(std::string_view key,
                               LocalizationStoreType storeType = LocalizationStoreType::Generic) const;

    const VeloraLocale& ActiveLocale() const;

    // Raised when the store publishes a change of the languages: whoever shows a text resolves it again.
    const Event<>& TextsChanged() const { return textsChanged; }

private:
    void CreateTextLocalizationResolvers(const LocalizationSettings& settings,
                                         const std::filesystem::path& textsFolder);
    void InitGlobalState(const LocalizationSettings& settings) const;
    void RegisterLocalizationStateChange();
    void OnLocaleChanged(const VeloraLocale& locale);

    VeloraLocale defaultLocale;
    VeloraLocale currentLocale;
    std::map<LocalizationStoreType, TextLocalizationResolver> textLocalizationResolvers;
    Event<> textsChanged;
};

}  // namespace corvane
