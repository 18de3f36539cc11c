// Writes this device's own log into "Logs/Local", one file for each start of the application.
#pragma once

#include <string>
#include <vector>

#include "diagnostics/logs/application_log_dispatcher.h"
#include "diagnostics/logs/log_file.h"
#include "diagnostics/logs/log_file_manager_base.h"

namespace corvane {

class LocalLogFileManager final : public LogFileManagerBase {
public:
    LocalLogFileManager(const ApplicationLogDispatcher& dispatcher, int maxFileLogCount);
    // Takes what the services that were disposed after this one have logged.
    ~LocalLogFileManager() override { WriteRemainingEntries(); }

    void Pause() override;
    void Resume() override;

private:
    void OnDisposed() override { WriteRemainingEntries(); }

    void Write(const std::string& line);
    void WriteRemainingEntries();

    LogFile file;
    std::vector<std::string> cachedLogsQueue;
};

}  // namespace corvane
