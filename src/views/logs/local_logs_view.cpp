/*
 * Feeds the entries that the application's log dispatcher reports into a history of its own, which
 * the handler keeps alive. Without a registered dispatcher the list stays empty.
 */
#include "views/logs/local_logs_view.h"

#include "core/services/service_locator.h"
#include "diagnostics/logs/application_log_dispatcher.h"

namespace corvane {

void LocalLogsView::Initialize() {
    LogsViewBase::Initialize();
    const auto history = std::make_shared<LogHistory>();
    Show(history);
    if (const auto* dispatcher = ServiceLocator::TryGet<ApplicationLogDispatcher>()) {
        dispatcher->OnLogEntryReceived().Subscribe(
            Lifetime(), [this, history](const LogEntry& entry) { AddLogEntry(*history, entry); });
    }
}

}  // namespace corvane
