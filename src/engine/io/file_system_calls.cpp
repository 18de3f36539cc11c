/*
 * Passes each call on to the operating system and keeps the pointer to the set in force, which
 * Replacement swaps and restores. Failures come back as -1 with errno set.
 */
#include "engine/io/file_system_calls.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace corvane {
namespace {

FileSystemCalls System;
std::atomic<FileSystemCalls*> InForce = &System;

}  // namespace

ssize_t FileSystemCalls::Write(int descriptor, const void* bytes, size_t count) {
    return ::write(descriptor, bytes, count);
}

int FileSystemCalls::Sync(int descriptor) {
    return ::fsync(descriptor);
}

int FileSystemCalls::StartWriteback(int descriptor, off_t offset, off_t count) {
    // A count of 0 reaches to the end of the file.
    return ::sync_file_range(descriptor, offset, count, SYNC_FILE_RANGE_WRITE);
}

int FileSystemCalls::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

int FileSystemCalls::SyncFolder(const char* folder) {
    const int descriptor = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    const int result = ::fsync(descriptor);
    // Closing may overwrite errno, from which the caller makes its exception.
    const int error = errno;
    ::close(descriptor);
    errno = error;
    return result;
}

FileSystemCalls& FileSystemCalls::Current() {
    return *InForce.load();
}

// Nested replacements must end in reverse order, as each restores the one it found.
FileSystemCalls::Replacement::Replacement(FileSystemCalls& calls) : previous(InForce.exchange(&calls)) {}

FileSystemCalls::Replacement::~Replacement() {
    InForce.store(previous);
}

}  // namespace corvane
