/*
 * Loads the texts of each store, puts the remembered language into the global state and then
 * follows that state. Resolving reads the active language from the state each time; currentLocale
 * is a copy that serves to notice a change, to save it and to name the language in messages. When
 * the state changes, the copy is updated before TextsChanged is raised, so listeners that resolve
 * again find both in agreement.
 */
#include "ui/localization/localization_service.h"

#include <algorithm>

#include "core/logging/debug_console.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "core/services/service_locator.h"
#include "engine/text/format.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

// A stored language that the settings do not offer gives the default one.
VeloraLocale GetUserPreferencesLocale(const LocalizationSettings& settings) {
    const auto stored = Tessel::GetEnum(PreferenceKeyConstants::Localization, settings.DefaultLocale.LocaleType);
    const auto offered = std::ranges::find(settings.Locales, stored, &VeloraLocale::LocaleType);
    return offered == settings.Locales.end() ? settings.DefaultLocale : *offered;
}

}  // namespace

LocalizationService::LocalizationService(const LocalizationSettings& settings, const std::filesystem::path& textsFolder)
    : defaultLocale(settings.DefaultLocale) {
    if (!settings.ValidateSettings()) {
        throw std::invalid_argument("Failed to instantiate LocalizationService: LocalizationSettings are not valid!");
    }
    CreateTextLocalizationResolvers(settings, textsFolder);
    // Has to come before InitGlobalState, which sends this language to the state.
    currentLocale = GetUserPreferencesLocale(settings);
    InitGlobalState(settings);
    RegisterLocalizationStateChange();
}

void LocalizationService::CreateTextLocalizationResolvers(const LocalizationSettings& settings,
                                                          const std::filesystem::path& textsFolder) {
    for (const auto& store : settings.LocalizationStores) {
        // The folder is named after the store's type. Should two stores have the same type,
        // emplace keeps the first.
        textLocalizationResolvers.emplace(store.Type,
                                          TextLocalizationResolver::Load(textsFolder / EnumName(store.Type)));
    }
}

// On a headset this is its own store's only change to a shared part: it shows the stored language until the tablet's
// state arrives.
void LocalizationService::InitGlobalState(const LocalizationSettings& settings) const {
    ServiceLocator::Get<IActionMap>().RequestLocalizationSetAll(settings.Locales, currentLocale);
}

void LocalizationService::RegisterLocalizationStateChange() {
    Observe(&VeloraState::LocalizationState).Subscribe(Lifetime(), [this](const LocalizationState& state) {
        OnLocaleChanged(state.ActiveLocale);
        // Raised for each published change, even when the active language is the same and
        // OnLocaleChanged has returned early.
        textsChanged.Emit();
    });
}

const VeloraLocale& LocalizationService::ActiveLocale() const {
    return OrinRedux::State().LocalizationState.ActiveLocale;
}

std::string LocalizationService::ResolveTextKey(std::string_view key, LocalizationStoreType storeType) const {
    const auto resolver = textLocalizationResolvers.find(storeType);
    if (resolver == textLocalizationResolvers.end()) {
        DebugConsole::LogWarning(LogScope::Localization,
                                 Format("Unable to find resolver for store with type: {0}.", storeType));
        return {};
    }

    const auto active = ActiveLocale().LocaleType;
    auto text = resolver->second.Resolve(active, key);
    // An empty text counts as missing. If the active language lacks the key, the default one is
    // asked; if the active language is the default, a second look would find nothing new.
    if (text.empty() && active != defaultLocale.LocaleType)
        text = resolver->second.Resolve(defaultLocale.LocaleType, key);
    if (!text.empty()) return std::string(text);

    DebugConsole::LogError(LogScope::Localization, Format("[{0},{1}] resolved to null", currentLocale.LocaleType, key));
    // The marker keeps a missing text visible on screen, where an empty string would go unnoticed.
    return Format("['{0}',{1}]", key, currentLocale.LocaleType);
}

void LocalizationService::OnLocaleChanged(const VeloraLocale& locale) {
    // Saves the preference only on a real change, not when the state repeats the language already
    // in use.
    if (locale.LocaleType == currentLocale.LocaleType) return;
    currentLocale = locale;
    Tessel::SetEnum(PreferenceKeyConstants::Localization, locale.LocaleType);
}

}  // namespace corvane
