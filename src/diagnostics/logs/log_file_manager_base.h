// What the keepers of the two log folders share: the folder, the names of its files, their rotation and the pause
// during an export.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/lifetime/service.h"

namespace corvane {

class LogFileManagerBase : public Service {
public:
    static constexpr std::string_view LogFileExtension = ".log";

    const std::filesystem::path& LogFolderPath() const { return logFolderPath; }

    // While paused, the files are closed and new lines are kept in memory.
    virtual void Pause() = 0;
    virtual void Resume() = 0;

protected:
    explicit LogFileManagerBase(std::string_view logsFolderName);

    // The product's name, the infix and the present time, without the extension.
    static std::string NewFileStem(std::string_view infix);
    std::filesystem::path FilePath(std::string stem) const { return logFolderPath / stem.append(LogFileExtension); }

    // Makes room for one more file by deleting the oldest, if the folder is full. Files in use are spared.
    void RemoveOldLogFiles(int maxLogFileCount, const std::vector<std::filesystem::path>& filesInUse = {});

    // Earliest first; the creation time where the file system records one.
    static void SortOldestFirst(std::vector<std::filesystem::path>& files);

    // Logs only the first failure: the report is a log line itself, and would fail in its turn, for ever.
    void TryFileOperation(const std::function<void()>& operation);

    bool isPaused = false;

private:
    std::filesystem::path logFolderPath;
    bool hasReportedFailure = false;
};

}  // namespace corvane
