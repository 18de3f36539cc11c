/*
 * Reads, appends, syncs and publishes files, and decides whether a path lies inside a folder.
 * Writes, syncs and renames go through FileSystemCalls::Current(), while opening and reading call
 * the system directly. Failures end in std::system_error, mostly by way of ThrowFileError, which
 * reads errno and so must directly follow the call that failed.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/io/file_descriptor.h"
#include "engine/io/file_system_calls.h"

namespace corvane {
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) ThrowFileError("Cannot open", path);

    std::string bytes;
    std::error_code unknownSize;
    // Merely saves reallocations; the loop reads until the end, whatever the size was.
    if (const auto size = fs::file_size(path, unknownSize); !unknownSize) bytes.reserve(size);
    std::array<char, 32 * 1024> buffer;
    while (const ssize_t count = ::read(file.Get(), buffer.data(), buffer.size())) {
        if (count > 0) {
            bytes.append(buffer.data(), static_cast<size_t>(count));
        } else if (errno != EINTR) {
            ThrowFileError("Cannot read", path);
        }
    }
    return bytes;
}

// Appends all the bytes or, on an error, cuts the file back to its old length. If 40 of 60 bytes
// reach a file of 100 before the disk is full, it is truncated to 100 again.
void AppendWhole(int descriptor, std::string_view bytes, const fs::path& path) {
    const off_t size = ::lseek(descriptor, 0, SEEK_END);
    if (size < 0) ThrowFileError("Cannot write", path);
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t written = FileSystemCalls::Current().Write(descriptor, rest.data(), rest.size());
        if (written >= 0) {
            rest.remove_prefix(static_cast<size_t>(written));
        } else if (errno != EINTR) {
            // The truncation may change errno, and the write's error is the one to report.
            const int error = errno;
            if (rest.size() < bytes.size()) (void)::ftruncate(descriptor, size);
            errno = error;
            ThrowFileError("Cannot write", path);
        }
    }
}

void PublishFile(const fs::path& complete, const fs::path& target) {
    // The content must be on the disk before the new name points to it.
    SyncFileAt(complete);
    if (FileSystemCalls::Current().Rename(complete.c_str(), target.c_str()) != 0)
        ThrowFileError("Cannot replace", target);
    SyncFolderOf(target);
}

void SyncFolderOf(const fs::path& file) {
    // A bare file name has no parent path and lies in the working directory.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (FileSystemCalls::Current().SyncFolder(folder.c_str()) != 0) ThrowFileError("Cannot write", folder);
}

void SyncFileAt(const fs::path& path) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file) ThrowFileError("Cannot open", path);
    SyncFile(file.Get(), path);
}

// Works in batches: 100 paths make one of 64 and one of 36. Each batch is opened and its writeback
// started before the first sync waits, so the disk can work on many files together. A failure does
// not stop the others; it is counted, and the exception follows at the end.
void SyncFilesAt(const std::vector<fs::path>& paths) {
    // Few enough descriptors at a time for any limit, enough files to fill the disk's queue.
    constexpr std::size_t FilesAtATime = 64;
    constexpr std::size_t Syncers = 16;

    std::mutex mutex;
    std::size_t failures = 0;
    int firstError = 0;
    std::string firstFailure;
    const auto fail = [&](int error, std::string_view action, const fs::path& path) {
        const std::lock_guard lock(mutex);
        // The first failure to arrive supplies the error and the text, the later ones just the
        // count.
        if (failures++ > 0) return;
        firstError = error;
        firstFailure = fmt::format("{} '{}'", action, path.string());
    };
    for (std::size_t first = 0; first < paths.size(); first += FilesAtATime) {
        const std::size_t end = std::min(paths.size(), first + FilesAtATime);
        std::vector<FileDescriptor> files;
        std::vector<int> openErrors;
        for (std::size_t index = first; index < end; ++index) {
            files.emplace_back(::open(paths[index].c_str(), O_RDONLY | O_CLOEXEC));
            // Kept now, because errno changes with later calls and each thread has its own.
            openErrors.push_back(files.back() ? 0 : errno);
            // A file system that cannot start the writeback leaves it to the sync, which reports what went wrong.
            if (files.back()) (void)FileSystemCalls::Current().StartWriteback(files.back().Get(), 0, 0);
        }
        std::atomic<std::size_t> next = 0;
        const auto syncSome = [&] {
            // The atomic counter gives each file to exactly one thread.
            for (std::size_t index; (index = next++) < files.size();) {
                try {
                    if (!files[index]) {
                        fail(openErrors[index], "Cannot open", paths[first + index]);
                    } else if (FileSystemCalls::Current().Sync(files[index].Get()) != 0) {
                        fail(errno, "Cannot write", paths[first + index]);
                    }
                } catch (...) {
                    // On a thread of its own, an exception would end the process; it is this file's failure.
                    fail(EIO, "Cannot write", paths[first + index]);
                }
            }
        };
        // Declared after all that the threads use, so it is destroyed first and joins them. That
        // ends the batch before its descriptors close, and lets failures be read below without the
        // lock.
        std::vector<std::jthread> syncers;
        // Starts at 1 because the calling thread works too: 3 files take two extra threads, 64
        // take fifteen.
        for (std::size_t count = 1; count < std::min(Syncers, files.size()); ++count) syncers.emplace_back(syncSome);
        syncSome();
    }
    if (failures == 0) return;
    throw std::system_error(firstError, std::generic_category(),
                            failures == 1 ? firstFailure : fmt::format("{} and {} more", firstFailure, failures - 1));
}

void SyncFile(int descriptor, const fs::path& path) {
    if (FileSystemCalls::Current().Sync(descriptor) != 0) ThrowFileError("Cannot write", path);
}

bool IsInside(const fs::path& folder, const fs::path& path) {
    try {
        // Symbolic links are resolved in as much of each path as exists, so a link that leads out
        // of the folder counts as outside.
        const fs::path way =
            fs::weakly_canonical(fs::absolute(path)).lexically_relative(fs::weakly_canonical(fs::absolute(folder)));
        // Compares whole components: from /data to /data2/x the way is ../data2/x, which is
        // outside although the texts begin alike. The folder itself is not inside either.
        return !way.empty() && way != "." && *way.begin() != "..";
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

std::optional<fs::path> ResolveInside(const fs::path& folder, std::string_view relativePath) {
    // System calls would end the path at a null character, and so open another file than the one
    // checked.
    if (relativePath.starts_with('/') || relativePath.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path relative = fs::path(relativePath).lexically_normal();
    // "a/../b" has become "b" and passes; "a/../../b" has become "../b" and is refused. The empty
    // check must come before the first component is read.
    if (relative.empty() || *relative.begin() == ".." || !IsInside(folder, folder / relative)) return std::nullopt;
    return folder / relative;
}

void ThrowFileError(std::string_view action, const fs::path& path) {
    // Saved before the message is formatted, which could change errno.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), fmt::format("{} '{}'", action, path.string()));
}

}  // namespace corvane
