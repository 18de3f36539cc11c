/*
 * Pauses both log managers, zips the logs folder, reports the result in a dialog and in the log,
 * and resumes the managers however that ends. ZipLogs is public and pauses nothing itself, so a
 * caller that needs the log files closed meanwhile must use ExportLogs or pause the managers
 * first.
 */
#include "diagnostics/logs/application_log_exporter.h"

#include "core/archives/zip_archive.h"
#include "core/files/file_io_utility.h"
#include "core/logging/debug_console.h"
#include "core/logging/log_constants.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"
#include "model/notifications/i_dialogs.h"

namespace corvane {

void ApplicationLogExporter::ExportLogs() {
    // Declared ahead of the try block, so that it runs after the outcome has been reported, and
    // also when a Pause throws. A manager that was not paused yet can be resumed too: it merely
    // goes through its kept lines.
    const ScopeExit resume([this] {
        localLogs.Resume();
        remoteLogs.Resume();
    });
    try {
        localLogs.Pause();
        remoteLogs.Pause();
        const auto archive = ZipLogs();
        ShowOutcome("Info/Tabs/General/Logs/Success", "Dialog/ExportLogs/Success");
        DebugConsole::LogSuccess(LogScope::System, Format("Successfully exported logs to the ZIP file: {0}", archive));
    } catch (const std::exception& error) {
        // Only exceptions derived from std::exception end in this dialog. Others pass on to the
        // caller, and the managers resume as the stack unwinds.
        ShowOutcome("Info/Tabs/General/Logs/Error", "Dialog/ExportLogs/Failed");
        DebugConsole::LogError(LogScope::System, Format("Failed to export logs. Error: {0}", error));
    }
}

std::filesystem::path ApplicationLogExporter::ZipLogs() {
    const std::string time = Clock::LocalNow().ToString(LogConstants::LogDateTimeFormat);
    const auto pathAt = [](const std::string& stamp) {
        return GetLogExportDirectoryPath() /
               (Device::Current().Application().ProductName() + Format(ExportedLogsFileNameFormat, stamp));
    };
    auto path = pathAt(time);
    FileIoUtility::EnsureDirExists(path.parent_path());
    // Exports within one second get numbered names rather than overwrite each other.
    for (int copy = 2; exists(path); ++copy) path = pathAt(Format("{0}_{1}", time, copy));

    // The archive gets its name only when the commit has succeeded.
    ZipArchive archive(path, ZipArchive::Mode::Create);
    const auto logs = LogConstants::LogsPath();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(logs)) {
        if (!entry.is_regular_file()) continue;
        // Names inside the archive are relative to the logs folder and use forward slashes. A file
        // in the Local folder is stored as "Local/" plus its name, so it cannot clash with a file
        // of the same name under Remote.
        archive.Add(entry.path().lexically_relative(logs).generic_string(), entry.path(),
                    ZipArchive::Compression::Deflate);
    }
    archive.Commit();
    return path;
}

std::filesystem::path ApplicationLogExporter::GetLogExportDirectoryPath() {
    return Device::Current().Folders().Download;
}

void ApplicationLogExporter::ShowOutcome(std::string_view header, std::string_view text) {
    dialogs.ShowDialogBox(header, text, "Dialog/Buttons/Okay", "", {}, {});
}

}  // namespace corvane
