/*
 * A per-frame callback, bound to the service's lifetime, calls OutsideLog::TellLeftOut first, then
 * takes at most one entry from the collector and emits it.
 */
#include "diagnostics/logs/application_log_dispatcher.h"

#include "core/logging/application_log_collector.h"
#include "core/logging/outside_log.h"
#include "engine/tasks/timers.h"

namespace corvane {

ApplicationLogDispatcher::ApplicationLogDispatcher() {
    Timers::EveryFrame(Lifetime(), [this] {
        OutsideLog::TellLeftOut();
        if (const auto entry = ApplicationLogCollector::GetLogEntry()) entryReceived.Emit(*entry);
    });
}

}  // namespace corvane
