// File and folder operations with settled behaviour at the edges. Patterns know "*" and "?". Deleting removes a link,
// never what it points to. Failures throw std::filesystem::filesystem_error.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace corvane::FileIoUtility {

using Path = std::filesystem::path;

// The files directly in the folder whose names match, sorted by name.
std::vector<Path> GetFiles(const Path& folder, std::string_view pattern = "*");
// For each matching file, the first of `substrings` that occurs in its path.
std::vector<std::string> MatchFileSubstrings(const Path& folder, const std::vector<std::string>& substrings,
                                             std::string_view pattern);
// 0 for a missing file.
int64_t GetFileSize(const Path& file);
int64_t GetLastWriteTimeUtcUnixMillis(const Path& file);

void EnsureDirExists(const Path& folder);
// A missing folder is left alone.
void DeleteFilesFromDirectory(const Path& folder, std::string_view pattern, bool deleteSubfolders);

// The copies overwrite. This one keeps each file's path below the folders,
void CopyFiles(const Path& sourceFolder, const Path& targetFolder, const std::vector<Path>& relativePaths);
// this one only its name,
void CopyFilesFlattened(const Path& sourceFolder, const std::vector<Path>& relativePaths, const Path& targetFolder);
// and this one takes every subfolder and every file with a "." in its name.
void CopyFilesRecursively(const Path& sourceFolder, const Path& targetFolder);

// The folder that holds the application's package. The operations below take folders relative to it.
Path ProjectRootDirectory();
// Empty for a path outside the project root.
std::string GetProjectRelativePath(std::string_view path);
// The project-folder operations act only on a folder below the project root: for an empty path, the root itself or
// a way out of it, the deletions do nothing and the copies throw std::invalid_argument.
void DeleteFilesInProjectDirectory(const Path& folder, std::string_view pattern = "*");
void DeleteProjectDirectory(const Path& folder);
void CopyProjectFiles(const Path& sourceFolder, const Path& targetFolder, const std::vector<Path>& relativePaths);
void CopyProjectDirectory(const Path& sourceFolder, const Path& targetFolder, bool deleteTargetFiles);

}  // namespace corvane::FileIoUtility
