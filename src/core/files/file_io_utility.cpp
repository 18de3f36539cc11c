#include "core/files/file_io_utility.h"

#include <fcntl.h>
#include <fnmatch.h>

#include <algorithm>
#include <chrono>

#include "core/utilities/collections.h"
#include "engine/io/atomic_file.h"
#include "engine/io/file_descriptor.h"
#include "engine/io/files.h"
#include "engine/text/format.h"
#include "platform/device/device.h"

namespace corvane::FileIoUtility {
namespace {
namespace fs = std::filesystem;

bool NameMatches(const Path& file, std::string_view pattern) {
    std::string wildcards;
    for (const char character : pattern) {
        if (character == '[' || character == '\\') wildcards += '\\';
        wildcards += character;
    }
    return ::fnmatch(wildcards.c_str(), file.filename().c_str(), 0) == 0;
}

// The copy replaces the target whole, or not at all.
void CopyFile(const Path& source, const Path& target) {
    const FileDescriptor input(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!input) ThrowFileError("Cannot open", source);
    AtomicFile output(target);
    std::vector<char> buffer(1 << 20);
    while (const ssize_t count = ::read(input.Get(), buffer.data(), buffer.size())) {
        if (count > 0) {
            output.Write({buffer.data(), static_cast<size_t>(count)});
        } else if (errno != EINTR) {
            ThrowFileError("Cannot read", source);
        }
    }
    output.Commit();
}

// The folder that `relativePath` names below the project root; none for the root itself, for an empty path and for
// one that leads out of it.
std::optional<Path> InsideProject(const Path& relativePath) {
    return ResolveInside(ProjectRootDirectory(), relativePath.string());
}

Path ProjectFolder(const Path& relativePath) {
    const auto folder = InsideProject(relativePath);
    if (!folder) throw std::invalid_argument(Format("'{0}' is no folder of the project", relativePath.string()));
    return *folder;
}

Path ExistingProjectFolder(const Path& relativePath) {
    Path folder = ProjectFolder(relativePath);
    if (!fs::is_directory(folder)) {
        throw fs::filesystem_error(folder.string() + " not found",
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return folder;
}

}  // namespace

std::vector<Path> GetFiles(const Path& folder, std::string_view pattern) {
    std::vector<Path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::error_code unreadable;
        if (entry.is_regular_file(unreadable) && NameMatches(entry.path(), pattern)) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> MatchFileSubstrings(const Path& folder, const std::vector<std::string>& substrings,
                                             std::string_view pattern) {
    std::vector<std::string> found;
    for (const Path& file : GetFiles(folder, pattern)) {
        const int index = ArrayExtensions::GetIndexOfElementContainedIn(substrings, file.string());
        if (index >= 0) found.push_back(substrings[index]);
    }
    return found;
}

int64_t GetFileSize(const Path& file) {
    std::error_code missing;
    const auto size = fs::file_size(file, missing);
    return missing ? 0 : static_cast<int64_t>(size);
}

int64_t GetLastWriteTimeUtcUnixMillis(const Path& file) {
    const auto time = std::chrono::file_clock::to_sys(fs::last_write_time(file));
    return std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
}

void EnsureDirExists(const Path& folder) {
    fs::create_directories(folder);
}

void DeleteFilesFromDirectory(const Path& folder, std::string_view pattern, bool deleteSubfolders) {
    if (!fs::is_directory(folder)) return;
    const std::vector<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
    for (const fs::directory_entry& entry : entries) {
        std::error_code unreadable;
        const bool goes = entry.is_directory(unreadable) ? deleteSubfolders : NameMatches(entry.path(), pattern);
        if (goes) fs::remove_all(entry.path());
    }
}

void CopyFiles(const Path& sourceFolder, const Path& targetFolder, const std::vector<Path>& relativePaths) {
    EnsureDirExists(targetFolder);
    for (const Path& file : relativePaths) CopyFile(sourceFolder / file, targetFolder / file);
}

void CopyFilesFlattened(const Path& sourceFolder, const std::vector<Path>& relativePaths, const Path& targetFolder) {
    EnsureDirExists(targetFolder);
    for (const Path& file : relativePaths) CopyFile(sourceFolder / file, targetFolder / file.filename());
}

void CopyFilesRecursively(const Path& sourceFolder, const Path& targetFolder) {
    // Listed beforehand, because the target may lie within the source.
    const std::vector<fs::directory_entry> entries{fs::recursive_directory_iterator(sourceFolder),
                                                   fs::recursive_directory_iterator()};
    for (const fs::directory_entry& entry : entries) {
        const Path target = targetFolder / entry.path().lexically_relative(sourceFolder);
        if (entry.is_directory()) {
            EnsureDirExists(target);
        } else if (NameMatches(entry.path(), "*.*")) {
            CopyFile(entry.path(), target);
        }
    }
}

Path ProjectRootDirectory() {
    return Device::Current().Folders().Package.parent_path();
}

std::string GetProjectRelativePath(std::string_view path) {
    std::string normalized(path);
    std::ranges::replace(normalized, '\\', '/');
    const std::string root = ProjectRootDirectory().generic_string() + "/";
    return normalized.starts_with(root) ? normalized.substr(root.size()) : "";
}

void DeleteFilesInProjectDirectory(const Path& folder, std::string_view pattern) {
    if (const auto inside = InsideProject(folder)) DeleteFilesFromDirectory(*inside, pattern, false);
}

void DeleteProjectDirectory(const Path& folder) {
    if (const auto inside = InsideProject(folder)) fs::remove_all(*inside);
}

void CopyProjectFiles(const Path& sourceFolder, const Path& targetFolder, const std::vector<Path>& relativePaths) {
    const Path source = ExistingProjectFolder(sourceFolder);
    const Path target = ProjectFolder(targetFolder);
    DeleteFilesInProjectDirectory(targetFolder);
    CopyFiles(source, target, relativePaths);
}

void CopyProjectDirectory(const Path& sourceFolder, const Path& targetFolder, bool deleteTargetFiles) {
    const Path source = ExistingProjectFolder(sourceFolder);
    const Path target = ProjectFolder(targetFolder);
    EnsureDirExists(target);
    if (deleteTargetFiles) DeleteFilesInProjectDirectory(targetFolder);
    CopyFilesRecursively(source, target);
}

}  // namespace corvane::FileIoUtility
