// Hands the collected log entries to their listeners in this application, one entry per frame.
#pragma once

#include "core/logging/log_entry.h"
#include "engine/lifetime/service.h"
#include "engine/streams/event.h"

namespace corvane {

class ApplicationLogDispatcher final : public Service {
public:
    ApplicationLogDispatcher();

    const Event<LogEntry>& OnLogEntryReceived() const { return entryReceived; }

private:
    Event<LogEntry> entryReceived;
};

}  // namespace corvane
