// Watches the system calls by which files are written and published: to see in which order a save brings its bytes
// to the disk, or to stop a save at any of its calls, as a kill or a power cut would.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/file_system_calls.h"

namespace corvane {

struct FileCall {
    enum Kind { Write, Sync, Rename, SyncFolder };
    Kind Call;
    std::filesystem::path Path;
    // Where a rename goes.
    std::filesystem::path Target;
};

// Records every call while it lives, from any thread.
class TracedSaves final : public FileSystemCalls {
public:
    TracedSaves() = default;

    // Whether `file`'s last write reached the disk, by a sync of the file itself, before the last rename to
    // `published`, and whether that folder was synced after the rename. For a file that is written in place,
    // `published` is the file that records it.
    testing::AssertionResult ReachesTheDiskBefore(const std::filesystem::path& file,
                                                  const std::filesystem::path& published) const;

    // Whether a file that is appended to in place was synced after its last write.
    testing::AssertionResult IsSyncedAfterItsLastWrite(const std::filesystem::path& file) const;

    ssize_t Write(int descriptor, const void* bytes, size_t count) override;
    int Sync(int descriptor) override;
    int Rename(const char* from, const char* to) override;
    int SyncFolder(const char* folder) override;

private:
    void Record(FileCall call);

    mutable std::mutex mutex;
    std::vector<FileCall> calls;
    Replacement replacement{*this};
};

// Records, from any thread, where the disk was asked to start writing and which files were synced, in order, as
// "writeback <file> <first MiB>+<MiB>" and "sync <file>"; a writeback to the end of the file shows "+end". Passes
// every call on to the calls that were in force before it.
class TracedWriteback final : public FileSystemCalls {
public:
    std::vector<std::string> Calls() const;

    ssize_t Write(int descriptor, const void* bytes, size_t count) override;
    int StartWriteback(int descriptor, off_t offset, off_t count) override;
    int Sync(int descriptor) override;
    int Rename(const char* from, const char* to) override;
    int SyncFolder(const char* folder) override;

private:
    mutable std::mutex mutex;
    std::vector<std::string> calls;
    FileSystemCalls& next = Current();
    Replacement replacement{*this};
};

// Makes the `failing`th of the renames that `counts` picks fail with `error`, as a missing permission or a second
// file system would, and passes every call on to the calls that were in force before it.
class FailingRename final : public FileSystemCalls {
public:
    using Filter = std::function<bool(std::string_view from, std::string_view to)>;

    explicit FailingRename(int failing, Filter counts = {}, int error = EXDEV);

    // Whether the failing rename has come.
    bool HasFailed() const { return count >= failing; }

    ssize_t Write(int descriptor, const void* bytes, size_t count) override;
    int Sync(int descriptor) override;
    int Rename(const char* from, const char* to) override;
    int SyncFolder(const char* folder) override;

private:
    FileSystemCalls& next = Current();
    const int failing;
    const Filter counts;
    const int error;
    std::atomic<int> count = 0;
    Replacement replacement{*this};
};

// Makes every write into a file of `folder` fail as on a full disk, and passes every other call on to the calls that
// were in force before it.
class FullFolder final : public FileSystemCalls {
public:
    explicit FullFolder(const std::filesystem::path& folder) : folder(weakly_canonical(folder)) {}

    ssize_t Write(int descriptor, const void* bytes, size_t count) override;
    int Sync(int descriptor) override { return next.Sync(descriptor); }
    int Rename(const char* from, const char* to) override { return next.Rename(from, to); }
    int SyncFolder(const char* folder) override { return next.SyncFolder(folder); }

private:
    FileSystemCalls& next = Current();
    const std::filesystem::path folder;
    Replacement replacement{*this};
};

// Runs `save` in a child process that is killed at its `step`th call, for every step until the save ends on its own,
// and after each asks `check` about what the kill left behind. `prepare` lays out what was there before each time.
// The count of kills is returned.
int KillAtEveryStep(const std::function<void()>& prepare, const std::function<void()>& save,
                    const std::function<void(int step)>& check);

}  // namespace corvane
