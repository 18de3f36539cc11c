/*
 * Draws log rows in a recycling list and keeps the scroll position and the selection steady as
 * rows are replaced. Rows are bound by index, and the selection is an index too, so
 * UpdateLogItemsData carries both over by the identity of the entries before it swaps the data.
 * Toggling a row goes through OnRowToggled to the selection events.
 */
#include "views/logs/logs_scroll_view.h"

#include "core/logging/log_labels.h"
#include "core/services/service_locator.h"
#include "engine/text/format.h"
#include "model/settings/interface_settings.h"
#include "ui/localization/localization_service.h"
#include "views/logs/log_filters.h"
#include "views/logs/log_text.h"

namespace corvane {
namespace {

constexpr LoopScrollLayout RowLayout{.ItemSize = 48, .StartSpacing = 0, .EndSpacing = 0, .ItemsSpacing = 4};
constexpr std::size_t MaxRowBytes = 400;

}  // namespace

void LogEntryItem::Initialize(InteractiveToggleGroup& toggleGroup, std::function<void(bool, int)> toggleAction) {
    toggle.SetToggleGroup(&toggleGroup);
    // The index is read when the toggle changes, as the row may have been rebound since.
    toggle.OnValueChanged.Subscribe(Lifetime(), [this, toggleAction](bool isOn) { toggleAction(isOn, index); });
}

void LogEntryItem::UpdateData(const LogEntryData& data, const std::string& scopeName, int dataIndex, bool isSelected) {
    const auto& logSettings = ServiceLocator::Get<LogSettings>();
    const LogEntry& entry = *data.Entry;
    index = dataIndex;
    colorband.Set(logSettings.GetLogLevelBackgroundColor(entry.LogLevel));
    logIcon.SetSprite(logSettings.GetLogLevelIcon(entry.LogLevel));
    logTimeText.SetText(entry.DateTime.ToString("HH:mm:ss"));
    logScopeText.SetText(Format(LogScopeFormat, scopeName));
    logMessageText.SetText(Excerpt(entry.PrintableMessage(), MaxRowBytes));
    countText.SetText(std::to_string(data.Count));
    countText.SetActive(data.Count > 0);
    toggle.SetIsOnSilently(isSelected);
}

LogsScrollView::LogsScrollView(Control* parent, std::string name) : LoopScrollView(parent, std::move(name), RowLayout) {
    NameScopes();
    ServiceLocator::Get<LocalizationService>().TextsChanged().Subscribe(Lifetime(), [this] {
        NameScopes();
        // Sets the same data again so that the rows are bound anew, with the new scope names.
        SetItemsData(Data());
    });
}

void LogsScrollView::NameScopes() {
    const auto& localization = ServiceLocator::Get<LocalizationService>();
    for (const auto scope : EnumValues<LogScope>()) {
        if (!LogFilters::IsOffered(scope)) continue;
        scopeNames[scope] = localization.ResolveTextKey(LogScopeExtensions::ToLocalizationKey(scope));
    }
}

void LogsScrollView::SetLogItemsData(std::vector<LogEntryData> rows) {
    Deselect();
    SetItemsData(std::move(rows));
    ScrollToBottom();
}

void LogsScrollView::UpdateLogItemsData(std::vector<LogEntryData> rows) {
    // Everything from here to SetItemsData needs the old rows, which IndexAmong reads through
    // Data().
    const bool follows = IsFollowing();
    const float rowPitch = ItemSize() + RowLayout.ItemsSpacing;
    const int topRow = static_cast<int>(Offset() / rowPitch);
    // With a pitch of 52, an offset of 1050 has row 20 on top. If that entry is now row 15, five
    // rows went from above it and the offset becomes 790; if it is gone, it counts as row 0 and
    // the offset becomes 10.
    const int droppedAbove = topRow - std::max(0, IndexAmong(rows, topRow));
    const float keptOffset = Offset() - static_cast<float>(droppedAbove) * rowPitch;

    if (selectedDataItemIndex != DeselectedLogIndex) {
        // While the entry is still there its index moves quietly, so the details stay; only its
        // loss is announced.
        selectedDataItemIndex = IndexAmong(rows, selectedDataItemIndex);
        if (selectedDataItemIndex == DeselectedLogIndex) Deselect();
    }
    SetItemsData(std::move(rows));
    follows ? ScrollToBottom() : SetOffset(keptOffset);
}

void LogsScrollView::Receive(std::string_view command, const Json& argument) {
    // Losing room to the filters or the details is not scrolling up.
    const bool staysAtBottom = command == "measureViewport" && IsFollowing();
    LoopScrollView::Receive(command, argument);
    if (staysAtBottom) ScrollToBottom();
}

int LogsScrollView::IndexAmong(const std::vector<LogEntryData>& rows, int presentIndex) const {
    if (presentIndex >= std::ssize(Data())) return -1;
    // Compares the shared pointers, not the contents: equal entries that arrived apart are
    // different rows.
    const auto found = std::ranges::find(rows, Data()[presentIndex].Entry, &LogEntryData::Entry);
    return found == rows.end() ? -1 : static_cast<int>(found - rows.begin());
}

void LogsScrollView::SetupItem(LogEntryItem& item) {
    item.Initialize(toggleGroup, [this](bool isOn, int index) { OnRowToggled(isOn, index); });
}

void LogsScrollView::Bind(LogEntryItem& item, const LogEntryData& data, std::size_t dataIndex) {
    const auto named = scopeNames.find(data.Entry->LogScope);
    const int index = static_cast<int>(dataIndex);
    // A scope without a toggle has no resolved name and shows its enum name.
    item.UpdateData(data, named == scopeNames.end() ? EnumName(data.Entry->LogScope) : named->second, index,
                    index == selectedDataItemIndex);
}

void LogsScrollView::OnRowToggled(bool isOn, int index) {
    // Until the end of the frame, a row may still show data that has been replaced.
    if (isOn && index < std::ssize(Data())) {
        selectedDataItemIndex = index;
        OnLogSelected.Emit(index);
    } else if (!toggleGroup.AnyTogglesOn()) {
        Deselect();
    }
}

// Does not touch the toggles: a row that is still on goes off when it is next bound, as its index
// no longer matches.
void LogsScrollView::Deselect() {
    selectedDataItemIndex = DeselectedLogIndex;
    OnLogsDeselected.Emit();
}

}  // namespace corvane
