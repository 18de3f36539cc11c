// Keeps the disk busy with a file while it is still being written in sequence: every few MiB it starts the writeback
// of what came since, so that the sync at the end waits for the last few MiB and not for the whole file.
#pragma once

#include <sys/types.h>

#include <filesystem>

namespace corvane {

class Writeback {
public:
    // Enough to keep the disk's queue full, few enough calls not to cost the writer anything.
    static constexpr off_t Stride = 8 << 20;

    // For a file whose first `written` bytes are there already.
    explicit Writeback(off_t written = 0) : started(written) {}

    // After the file has grown to `size` bytes. Throws a write error that the disk reported meanwhile, which the
    // sync at the end might otherwise no longer see.
    void Advance(int descriptor, off_t size, const std::filesystem::path& path);
    // Starts the rest, as a file that is closed before it is synced needs.
    void Finish(int descriptor, off_t size, const std::filesystem::path& path);

private:
    void Start(int descriptor, off_t size, const std::filesystem::path& path);

    off_t started;
};

}  // namespace corvane
