/*
 * Builds the changes to the language settings and applies them to the live state. Reduce swaps
 * either the whole sub-state or just the active locale, then marks it changed in both cases,
 * without checking the active locale against the available ones.
 */
#include "state/actions/localization_state_actions.h"

namespace corvane::LocalizationStateActions {

Action SetAll(const std::vector<VeloraLocale>& availableLocales, const VeloraLocale& activeLocale) {
    return {ModType::SetAll, {.AvailableLocales = availableLocales, .ActiveLocale = activeLocale}};
}

Action SetActiveLocale(const VeloraLocale& locale) {
    return {ModType::SetActiveLocale, {.ActiveLocale = locale}};
}

void Reduce(VeloraState& state, const Action& action) {
    LocalizationState& live = state.LocalizationState;
    const LocalizationState& given = action.Payload;
    switch (action.Type) {
        case ModType::SetAll: live = given; break;
        case ModType::SetActiveLocale: live.ActiveLocale = given.ActiveLocale; break;
    }
    state.MarkChanged(live);
}

}  // namespace corvane::LocalizationStateActions
