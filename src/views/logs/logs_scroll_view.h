// The recycling list of a log view. It follows the newest entry unless the operator has scrolled up.
#pragma once

#include "ui/controls/label.h"
#include "ui/controls/picture.h"
#include "ui/controls/toggle.h"
#include "ui/lists/loop_scroll_view.h"
#include "views/logs/log_history.h"

namespace corvane {

class LogEntryItem final : public ScrollItem {
public:
    static constexpr std::string_view LogScopeFormat = "[{0}]";

    // The action is called with the toggle's value and the row's index.
    void Initialize(InteractiveToggleGroup& toggleGroup, std::function<void(bool, int)> toggleAction);
    void UpdateData(const LogEntryData& data, const std::string& scopeName, int dataIndex, bool isSelected);

private:
    int index = 0;
    Toggle toggle{this, "toggle"};
    Property<Color> colorband{this, "colorband"};
    Picture logIcon{this, "logIcon"};
    Label logTimeText{this, "logTimeText"};
    Label logScopeText{this, "logScopeText"};
    Label logMessageText{this, "logMessageText"};
    Label countText{this, "countText"};
};

class LogsScrollView final : public LoopScrollView<LogEntryItem, LogEntryData> {
public:
    static constexpr int DeselectedLogIndex = -1;
    static constexpr float AutoScrollVerticalPositionLimit = 0.1f;

    LogsScrollView(Control* parent, std::string name);

    // Starts afresh: nothing selected, and the newest row in sight.
    void SetLogItemsData(std::vector<LogEntryData> rows);
    // The selection stays with its entry, and a list that is scrolled up stays on the rows it shows.
    void UpdateLogItemsData(std::vector<LogEntryData> rows);
    void ScrollToBottom() { SetNormalizedPosition(0); }

    void Receive(std::string_view command, const Json& argument) override;

    Event<int> OnLogSelected;
    Event<> OnLogsDeselected;

private:
    void SetupItem(LogEntryItem& item) override;
    void Bind(LogEntryItem& item, const LogEntryData& data, std::size_t dataIndex) override;

    bool IsFollowing() const { return NormalizedPosition() < AutoScrollVerticalPositionLimit; }
    void NameScopes();
    void OnRowToggled(bool isOn, int index);
    void Deselect();
    // Where a row of the present data lies among the new rows; -1 if it does not.
    int IndexAmong(const std::vector<LogEntryData>& rows, int presentIndex) const;

    InteractiveToggleGroup toggleGroup;
    int selectedDataItemIndex = DeselectedLogIndex;
    // Resolved beforehand: a missing name is logged, and a row that logs when it is bound would add rows for ever.
    std::map<LogScope, std::string> scopeNames;
};

}  // namespace corvane
