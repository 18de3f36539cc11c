// The toggles that choose which levels and scopes a log view shows, each with the number of its entries.
#pragma once

#include "ui/controls/active_items_display.h"
#include "ui/controls/control_list.h"
#include "ui/controls/picture.h"
#include "ui/controls/toggle.h"
#include "ui/localization/localized_text_reference.h"
#include "views/logs/log_history.h"

namespace corvane {

// Stands for one bit of a filter, and starts on.
class LogFilterToggle final : public Toggle {
public:
    explicit LogFilterToggle(LogLevel level);
    explicit LogFilterToggle(LogScope scope);

    int Bit() const { return bit; }
    void SetAmount(int amount) { amountDisplay.UpdateActiveItemsAmount(amount); }

private:
    LogFilterToggle(int bit, const std::string& name, std::string key);

    int bit;
    Picture icon{this, "icon"};
    LocalizedTextReference label;
    ActiveItemsDisplay amountDisplay{this, "amountDisplay"};
};

class LogFilters final : public Control {
public:
    // Success, Info, Warning and Error.
    static constexpr int DefaultLogLevelFilter = 30;
    // Every scope but BuildPipeline.
    static constexpr int DefaultLogScopeFilters = 2045;

    LogFilters(Control* parent, std::string name);

    // The level or scope that has a toggle, and a name in every language.
    static bool IsOffered(LogLevel level) { return (static_cast<int>(level) & DefaultLogLevelFilter) != 0; }
    static bool IsOffered(LogScope scope) { return (static_cast<int>(scope) & DefaultLogScopeFilters) != 0; }

    bool Passes(const LogEntry& entry) const;
    void UpdateAmountDisplay(const std::deque<LogEntryData>& logEntries);

    Event<> OnFilterChanged;

private:
    void Bind(const LogFilterToggle& toggle, int& filter);
    void ShowContainers();

    int currentLogLevel = DefaultLogLevelFilter;
    int currentLogScope = DefaultLogScopeFilters;
    bool hasEntries = false;

    Toggle visibilityToggle{this, "visibilityToggle"};
    ActiveItemsDisplay logsAmountDisplay{this, "logsAmountDisplay"};
    ItemList<LogFilterToggle> logTypeFiltersContainer{this, "logTypeFiltersContainer"};
    ItemList<LogFilterToggle> logScopeFiltersContainer{this, "logScopeFiltersContainer"};
};

}  // namespace corvane
