/*
 * Starts writeback of a growing file range by range, where `started` marks the end of what has
 * been handed over. The writer calls Advance as the file grows and Finish once at the end.
 */
#include "engine/io/writeback.h"

#include <cerrno>

#include "engine/io/file_system_calls.h"
#include "engine/io/files.h"

namespace corvane {

void Writeback::Advance(int descriptor, off_t size, const std::filesystem::path& path) {
    // With nothing started, sizes of 3 and 6 MiB pass without a call, and 9 MiB starts all 9 at
    // once.
    if (size - started >= Stride) Start(descriptor, size, path);
}

void Writeback::Finish(int descriptor, off_t size, const std::filesystem::path& path) {
    if (size > started) Start(descriptor, size, path);
}

// A file system that cannot do it merely leaves everything to the sync.
void Writeback::Start(int descriptor, off_t size, const std::filesystem::path& path) {
    if (FileSystemCalls::Current().StartWriteback(descriptor, started, size - started) != 0 && errno != EINVAL &&
        errno != ENOSYS && errno != ESPIPE && errno != EOPNOTSUPP) {
        ThrowFileError("Cannot write", path);
    }
    // Moves on even where writeback is unsupported, so no range is tried twice.
    started = size;
}

}  // namespace corvane
