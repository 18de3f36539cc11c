/*
 * Turns toggles into two bit masks, one of levels and one of scopes, that decide which log entries
 * are shown. Each toggle carries the bit of one enum value, and Bind makes it set or clear that
 * bit in its mask and then announce the change. Passes tests an entry against both masks, while
 * UpdateAmountDisplay puts the counts on the toggles without touching the masks.
 */
#include "views/logs/log_filters.h"

#include <map>

#include "core/logging/log_labels.h"
#include "core/services/service_locator.h"
#include "model/settings/interface_settings.h"

namespace corvane {

LogFilterToggle::LogFilterToggle(int bit, const std::string& name, std::string key)
    : Toggle(nullptr, name + "FilterToggle"), bit(bit), label(this, "label", std::move(key)) {
    // Matches the masks, which start with the bits of the offered values set.
    SetIsOnSilently(true);
}

LogFilterToggle::LogFilterToggle(LogLevel level)
    : LogFilterToggle(static_cast<int>(level), EnumName(level), LogLevelExtensions::ToLocalizationKey(level)) {
    const auto& settings = ServiceLocator::Get<LogSettings>();
    icon.SetSprite(settings.GetLogLevelIcon(level));
    icon.SetColor(settings.GetLogLevelBackgroundColor(level));
}

LogFilterToggle::LogFilterToggle(LogScope scope)
    : LogFilterToggle(static_cast<int>(scope), EnumName(scope), LogScopeExtensions::ToLocalizationKey(scope)) {
    icon.SetActive(false);
}

LogFilters::LogFilters(Control* parent, std::string name) : Control(parent, std::move(name)) {
    for (const auto level : EnumValues<LogLevel>()) {
        if (IsOffered(level)) Bind(logTypeFiltersContainer.Add(level), currentLogLevel);
    }
    for (const auto scope : EnumValues<LogScope>()) {
        if (IsOffered(scope)) Bind(logScopeFiltersContainer.Add(scope), currentLogScope);
    }
    visibilityToggle.OnValueChanged.Subscribe(Lifetime(), [this](bool) { ShowContainers(); });
    ShowContainers();
}

void LogFilters::Bind(const LogFilterToggle& toggle, int& filter) {
    toggle.OnValueChanged.Subscribe(Lifetime(), [this, &filter, bit = toggle.Bit()](bool isOn) {
        filter = isOn ? filter | bit : filter & ~bit;
        OnFilterChanged.Emit();
    });
}

// An entry passes if it has no bit outside the masks. With the bit 8 switched off, the level mask
// 30 becomes 22, and an entry of level 8 is held back.
bool LogFilters::Passes(const LogEntry& entry) const {
    return (static_cast<int>(entry.LogLevel) & ~currentLogLevel) == 0 &&
           (static_cast<int>(entry.LogScope) & ~currentLogScope) == 0;
}

void LogFilters::UpdateAmountDisplay(const std::deque<LogEntryData>& logEntries) {
    std::map<int, int> levels;
    std::map<int, int> scopes;
    for (const auto& row : logEntries) {
        ++levels[static_cast<int>(row.Entry->LogLevel)];
        ++scopes[static_cast<int>(row.Entry->LogScope)];
    }
    logsAmountDisplay.UpdateActiveItemsAmount(static_cast<int>(logEntries.size()));
    for (auto& toggle : logTypeFiltersContainer.Items()) toggle.SetAmount(levels[toggle.Bit()]);
    for (auto& toggle : logScopeFiltersContainer.Items()) {
        toggle.SetAmount(scopes[toggle.Bit()]);
        // A scope without entries loses its toggle but keeps its bit, so the operator's choice
        // still holds when entries come back. Level toggles stay and show 0.
        toggle.SetActive(scopes[toggle.Bit()] > 0);
    }
    hasEntries = !logEntries.empty();
    ShowContainers();
}

void LogFilters::ShowContainers() {
    logTypeFiltersContainer.SetActive(visibilityToggle.IsOn());
    logScopeFiltersContainer.SetActive(visibilityToggle.IsOn() && hasEntries);
}

}  // namespace corvane
