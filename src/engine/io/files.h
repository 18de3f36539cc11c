// Reading files, and keeping paths that come from outside within their folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

// The file's bytes. Throws std::system_error.
std::string ReadFile(const std::filesystem::path& path);

// Appends all of `bytes` to the open file, or none of them when the storage fills up on the way, so that the file
// never ends in half a record that would spoil the next one too. Throws std::system_error that names `path`.
void AppendWhole(int descriptor, std::string_view bytes, const std::filesystem::path& path);

// Brings the file's bytes to the disk, then renames it to `target` and brings that folder's entries to the disk, so
// that `target` is either what it was or the whole new file, also after a power cut. Throws std::system_error.
void PublishFile(const std::filesystem::path& complete, const std::filesystem::path& target);

// Brings the entries of the file's folder to the disk. Throws std::system_error.
void SyncFolderOf(const std::filesystem::path& file);

// Brings the bytes of the file at `path` to the disk. Throws std::system_error.
void SyncFileAt(const std::filesystem::path& path);

// Brings the bytes of all these files to the disk, and faster than one by one: the disk is given all of them at once,
// and several syncs wait together, so that they share the journal's commits. Each file's own sync is checked, and
// the first that fails is thrown as std::system_error that names it and tells how many others failed.
void SyncFilesAt(const std::vector<std::filesystem::path>& paths);

// Brings the open file's bytes to the disk. Throws std::system_error that names `path`.
void SyncFile(int descriptor, const std::filesystem::path& path);

// Whether `path` lies below `folder`, judged by whole path components and after resolving links.
bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& path);

// The place that `relativePath` names below `folder`; none if it is absolute, holds a NUL or leads out of the folder.
std::optional<std::filesystem::path> ResolveInside(const std::filesystem::path& folder, std::string_view relativePath);

// Throws errno as a std::system_error that reads "<action> '<path>': <reason>".
[[noreturn]] void ThrowFileError(std::string_view action, const std::filesystem::path& path);

}  // namespace corvane
