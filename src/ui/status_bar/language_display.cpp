/*
 * Offers the state's locales in a dropdown and keeps its value in step with the active one. The
 * operator's choice only goes out as a request; the state's active locale comes back through
 * OnActiveLocaleChanged.
 */
#include "ui/status_bar/language_display.h"

#include <algorithm>

#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/text/format.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

LanguageDisplay::LanguageDisplay(Control* parent, std::string name)
    : Control(parent, std::move(name)), availableLocales(OrinRedux::State().LocalizationState.AvailableLocales) {
    std::vector<std::string> options;
    options.reserve(availableLocales.size());
    for (const auto& locale : availableLocales) options.push_back(EnumName(locale.LocaleType));
    languageDropdown.SetOptions(std::move(options));
    languageDropdown.SetValueWithoutNotify(-1);
    // The options were built from availableLocales in the same order, so the dropdown's index also
    // finds the locale. Sorting or filtering one of them alone would request the wrong language.
    languageDropdown.OnValueChanged.Subscribe(Lifetime(), [this](int index) {
        ServiceLocator::Get<IActionMap>().RequestSetLocale(availableLocales.at(index));
    });
    Follow(Lifetime(), &VeloraState::LocalizationState, &LocalizationState::ActiveLocale,
           [this](const VeloraLocale& locale) { OnActiveLocaleChanged(locale); });
}

void LanguageDisplay::OnActiveLocaleChanged(const VeloraLocale& locale) {
    const auto found = std::ranges::find(availableLocales, locale.LocaleType, &VeloraLocale::LocaleType);
    if (found == availableLocales.end()) {
        DebugConsole::LogError(LogScope::UI, Format("No locale type: {0} found!", locale.LocaleType));
        return;
    }
    // Set without notifying, or the dropdown would request the very locale that has just become
    // active.
    languageDropdown.SetValueWithoutNotify(static_cast<int>(found - availableLocales.begin()));
}

}  // namespace corvane
