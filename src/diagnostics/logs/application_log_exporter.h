// Packs all log files into one ZIP file in the device's download folder, and tells the operator how that went.
#pragma once

#include <filesystem>

#include "diagnostics/logs/local_log_file_manager.h"
#include "diagnostics/logs/remote_log_file_manager.h"

namespace corvane {

class IDialogs;

class ApplicationLogExporter final : public Service {
public:
    // After the product's name; {0} is the time of the export.
    static constexpr std::string_view ExportedLogsFileNameFormat = "_logs_{0}.zip";

    ApplicationLogExporter(LocalLogFileManager& localLogs, RemoteLogFileManager& remoteLogs, IDialogs& dialogs)
        : localLogs(localLogs), remoteLogs(remoteLogs), dialogs(dialogs) {}

    void ExportLogs();

    // Returns the archive's path. Throws, and leaves nothing behind, when it cannot be written or exists already.
    static std::filesystem::path ZipLogs();
    static std::filesystem::path GetLogExportDirectoryPath();

private:
    void ShowOutcome(std::string_view header, std::string_view text);

    LocalLogFileManager& localLogs;
    RemoteLogFileManager& remoteLogs;
    IDialogs& dialogs;
};

}  // namespace corvane
