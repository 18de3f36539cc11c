/*
 * Writes dispatched entries to this start's file, or keeps them in memory while paused. Resume
 * clears the flag before it replays the queue, since Write would otherwise queue each line again.
 */
#include "diagnostics/logs/local_log_file_manager.h"

#include "core/logging/application_log_collector.h"

namespace corvane {

LocalLogFileManager::LocalLogFileManager(const ApplicationLogDispatcher& dispatcher, int maxFileLogCount)
    : LogFileManagerBase("Local"), file(FilePath(NewFileStem(""))) {
    // Runs before Open, so the new file is not counted yet: with a limit of 5 and 5 files present,
    // one goes and the new file makes 5 again.
    RemoveOldLogFiles(maxFileLogCount, {file.Path()});
    TryFileOperation([&] { file.Open(); });
    dispatcher.OnLogEntryReceived().Subscribe(Lifetime(),
                                              [this](const LogEntry& entry) { Write(entry.FormattedMessage()); });
}

void LocalLogFileManager::Pause() {
    isPaused = true;
    file.Close();
}

void LocalLogFileManager::Resume() {
    isPaused = false;
    for (const std::string& line : std::exchange(cachedLogsQueue, {})) Write(line);
}

void LocalLogFileManager::Write(const std::string& line) {
    if (isPaused) return cachedLogsQueue.push_back(line);
    TryFileOperation([&] { file.WriteLine(line); });
}

// No frame follows that would dispatch them.
void LocalLogFileManager::WriteRemainingEntries() {
    // Lines kept during a pause are older than those still in the collector, so they are written
    // first.
    Resume();
    while (const auto entry = ApplicationLogCollector::GetLogEntry()) Write(entry->FormattedMessage());
    // This method runs on disposal and again in the destructor; WriteLine reopens the file if
    // entries arrived in between.
    file.Close();
}

}  // namespace corvane
