// What both log views share: a history shown through filters, in full or collapsed, with the details of one row.
#pragma once

#include "ui/tabs/view.h"
#include "views/logs/log_filters.h"
#include "views/logs/log_stack_trace_display.h"
#include "views/logs/logs_scroll_view.h"

namespace corvane {

class LogsViewBase : public View {
public:
    void Initialize() override;

protected:
    using View::View;

    void OnActivation() override { Refresh(); }

    void Show(std::shared_ptr<LogHistory> newHistory);
    // The history need not be the one that is shown.
    void AddLogEntry(LogHistory& history, const LogEntry& entry);

private:
    void Refresh();
    void ShowNewEntries();
    std::vector<LogEntryData> CurrentLogEntriesData() const;

    std::shared_ptr<LogHistory> shownHistory = std::make_shared<LogHistory>();
    bool hasNewEntries = false;

    Button clearButton{this, "clearButton"};
    Toggle collapseToggle{this, "collapseToggle"};
    LogFilters logFilters{this, "logFilters"};
    LogsScrollView logsScrollView{this, "logsScrollView"};
    LogStackTraceDisplay logStackTraceDisplay{this, "logStackTraceDisplay"};
};

}  // namespace corvane
