/*
 * Connects the filters, the collapse toggle, the list and the details panel to one shown history.
 * The operator's choices go through Refresh, which resets selection and scroll position; new
 * entries only raise a flag, and the next frame's update goes through ShowNewEntries, which keeps
 * both. Derived views supply a history through Show and fill it through AddLogEntry.
 */
#include "views/logs/logs_view_base.h"

#include "engine/engine.h"

namespace corvane {

void LogsViewBase::Initialize() {
    logFilters.OnFilterChanged.Subscribe(Lifetime(), [this] { Refresh(); });
    collapseToggle.OnValueChanged.Subscribe(Lifetime(), [this](bool) { Refresh(); });
    clearButton.OnClick.Subscribe(Lifetime(), [this] {
        shownHistory->Clear();
        Refresh();
    });
    logsScrollView.OnLogSelected.Subscribe(Lifetime(), [this](int index) {
        const LogEntry& entry = *logsScrollView.Data()[index].Entry;
        logStackTraceDisplay.UpdateDisplay(entry.PrintableMessage(), entry.StackTrace);
    });
    logsScrollView.OnLogsDeselected.Subscribe(Lifetime(), [this] { logStackTraceDisplay.ClearDisplay(); });

    // Once a frame, however many entries it brought.
    Engine::Current().On(FramePhase::Update).Subscribe(Lifetime(), [this] {
        // The flag is cleared even while the view is inactive; its entries are not missed, as
        // OnActivation refreshes.
        if (std::exchange(hasNewEntries, false) && IsActive()) ShowNewEntries();
    });
}

void LogsViewBase::Show(std::shared_ptr<LogHistory> newHistory) {
    // Showing the same history again changes nothing, so selection and scroll position survive.
    if (std::exchange(shownHistory, newHistory) != newHistory) Refresh();
}

void LogsViewBase::AddLogEntry(LogHistory& history, const LogEntry& entry) {
    history.Add(entry);
    if (&history == shownHistory.get()) hasNewEntries = true;
}

void LogsViewBase::Refresh() {
    logsScrollView.SetLogItemsData(CurrentLogEntriesData());
    // The counts cover the whole history, whatever the filters and the collapsing leave out.
    logFilters.UpdateAmountDisplay(shownHistory->LogEntries());
}

void LogsViewBase::ShowNewEntries() {
    logsScrollView.UpdateLogItemsData(CurrentLogEntriesData());
    logFilters.UpdateAmountDisplay(shownHistory->LogEntries());
}

std::vector<LogEntryData> LogsViewBase::CurrentLogEntriesData() const {
    std::vector<LogEntryData> rows;
    const auto take = [&](const auto& source) {
        std::ranges::copy_if(source, std::back_inserter(rows),
                             [this](const LogEntryData& row) { return logFilters.Passes(*row.Entry); });
    };
    collapseToggle.IsOn() ? take(shownHistory->UniqueLogEntries()) : take(shownHistory->LogEntries());
    return rows;
}

}  // namespace corvane
