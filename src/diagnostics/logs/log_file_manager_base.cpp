/*
 * Creates the log folder, builds time-stamped names and chooses by age which file to delete.
 * Rotation and sorting both rank files by CreationTime. Folder creation and rotation run inside
 * TryFileOperation, so a std::system_error does not reach the derived manager, while exceptions of
 * other types still do.
 */
#include "diagnostics/logs/log_file_manager_base.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "core/files/file_io_utility.h"
#include "core/logging/debug_console.h"
#include "core/logging/log_constants.h"
#include "engine/text/format.h"
#include "engine/time/clock.h"

namespace corvane {
namespace {

// The last write stands in where the file system records no creation, and for a copy that is older than itself.
std::pair<std::int64_t, std::uint32_t> CreationTime(const std::filesystem::path& file) {
    // Zeroed because the result of statx is not checked: if the call fails, the mask is 0 and the
    // file gets the time {0, 0}, which ranks it among the oldest.
    struct statx status{};
    statx(AT_FDCWD, file.c_str(), 0, STATX_BTIME | STATX_MTIME, &status);
    const std::pair<std::int64_t, std::uint32_t> written{status.stx_mtime.tv_sec, status.stx_mtime.tv_nsec};
    if ((status.stx_mask & STATX_BTIME) == 0) return written;
    // A copy created at second 200 of a file last written at 100 counts as 100. A file created at
    // 100 and written until 200 counts as 100 as well.
    return std::min(written, {status.stx_btime.tv_sec, status.stx_btime.tv_nsec});
}

}  // namespace

LogFileManagerBase::LogFileManagerBase(std::string_view logsFolderName)
    : logFolderPath(LogConstants::LogsPath() / logsFolderName) {
    TryFileOperation([&] { FileIoUtility::EnsureDirExists(logFolderPath); });
}

std::string LogFileManagerBase::NewFileStem(std::string_view infix) {
    return Format("{0}{1}_{2}", Device::Current().Application().ProductName(), infix,
                  Clock::LocalNow().ToString(LogConstants::LogDateTimeFormat));
}

void LogFileManagerBase::RemoveOldLogFiles(int maxLogFileCount, const std::vector<std::filesystem::path>& filesInUse) {
    TryFileOperation([&] {
        auto files = FileIoUtility::GetFiles(logFolderPath, Format("*{0}", LogFileExtension));
        // Files in use still count here, as they are taken out only afterwards. With a limit of
        // 10, nine files stay untouched, and ten or more lose exactly one, so a folder far above
        // the limit is not trimmed down to it.
        if (std::ssize(files) < maxLogFileCount) return;
        for (const auto& file : filesInUse) std::erase(files, file);
        // std::ranges::min must not be given an empty range, which is what remains when all files
        // are in use.
        if (!files.empty()) std::filesystem::remove(std::ranges::min(files, {}, CreationTime));
    });
}

void LogFileManagerBase::SortOldestFirst(std::vector<std::filesystem::path>& files) {
    // Of files of the same time, the first listed comes first.
    std::vector<std::tuple<std::pair<std::int64_t, std::uint32_t>, std::size_t, std::filesystem::path>> timed;
    timed.reserve(files.size());
    // std::move is only a cast here. The path is moved from when the tuple is built, after
    // CreationTime has read it, whatever the order in which the arguments are evaluated.
    for (auto& file : files) timed.emplace_back(CreationTime(file), timed.size(), std::move(file));
    std::ranges::sort(timed);
    files.clear();
    for (auto& [time, index, file] : timed) files.push_back(std::move(file));
}

void LogFileManagerBase::TryFileOperation(const std::function<void()>& operation) {
    try {
        operation();
    } catch (const std::system_error& error) {
        // The exchange sets the flag before LogError runs. Each manager has its own flag, so a
        // failure in one does not silence the other.
        if (std::exchange(hasReportedFailure, true)) return;
        DebugConsole::LogError(LogScope::System, Format("Log lines may be lost: {0}", error));
    }
}

}  // namespace corvane
