/*
 * Replaces the calls by which files are saved, to record their order, make some of them fail, or
 * end the process at a chosen one. The recording classes note a call and then pass it on, and the
 * tests ask afterwards whether writes, syncs and renames came in a durable order. Descriptors are
 * turned into paths, so that calls on a descriptor can be matched with calls that name a file.
 * KillAtEveryStep combines a fork with the Killer to try each point of interruption.
 */
#include "support/traced_saves.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace corvane {
namespace {
namespace fs = std::filesystem;

// The link in /proc names the file behind the descriptor. If it cannot be read, the path is empty
// and nothing is thrown.
fs::path PathOf(int descriptor) {
    std::error_code closed;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), closed);
}

// Recorded and requested paths are compared as text, so both take this form. The weak variant also
// accepts a file that does not exist yet.
fs::path Canonical(const fs::path& path) {
    return fs::weakly_canonical(fs::absolute(path));
}

// Lets `step` - 1 calls through and ends the process at the next one, from whichever thread makes it, as a kill would:
// at once, without the exit handlers (the sanitizers' among them, which would count the unjoined threads as a fault).
class Killer final : public FileSystemCalls {
public:
    explicit Killer(int step) : left(step) {}

    ssize_t Write(int descriptor, const void* bytes, size_t count) override {
        Count();
        return FileSystemCalls::Write(descriptor, bytes, count);
    }
    int Sync(int descriptor) override {
        Count();
        return FileSystemCalls::Sync(descriptor);
    }
    int Rename(const char* from, const char* to) override {
        Count();
        return FileSystemCalls::Rename(from, to);
    }
    int SyncFolder(const char* folder) override {
        Count();
        return FileSystemCalls::SyncFolder(folder);
    }

private:
    // The exit status by which KillAtEveryStep tells a kill from a save that ended on its own.
    static constexpr int Killed = 9;

    // Runs before the call is passed on, so the call at which the process ends has no effect: with
    // a step of 1 not even the first write happens. The counter is atomic, so just one thread
    // brings it to zero.
    void Count() {
        if (--left == 0) ::syscall(SYS_exit_group, Killed);
    }

    std::atomic<int> left;
};

}  // namespace

testing::AssertionResult TracedSaves::ReachesTheDiskBefore(const fs::path& written,
                                                           const fs::path& publishedPath) const {
    const fs::path file = Canonical(written), published = Canonical(publishedPath);
    const std::lock_guard lock(mutex);
    const auto is = [](FileCall::Kind kind, const fs::path& path) {
        return [=](const FileCall& call) { return call.Call == kind && call.Path == path; };
    };
    // A file written through a stream of the standard library shows no writes here; it is closed before its sync.
    const auto last = [&](const auto& predicate) {
        // The base of a reverse iterator lies one past the element found. For a match at index 2
        // it points to 3, and prev leads back to 2.
        const auto found = std::find_if(calls.rbegin(), calls.rend(), predicate);
        return found == calls.rend() ? calls.end() : std::prev(found.base());
    };
    const auto lastWrite = last(is(FileCall::Write, file));
    // Without a recorded write any sync of the file will do, so the search starts at the first
    // call.
    const auto sync =
        std::find_if(lastWrite == calls.end() ? calls.begin() : lastWrite, calls.end(), is(FileCall::Sync, file));
    const auto rename =
        last([&](const FileCall& call) { return call.Call == FileCall::Rename && call.Target == published; });
    if (rename == calls.end()) return testing::AssertionFailure() << "Nothing was renamed to " << published;
    // A missing sync is the end of the list and so fails here too. Write, sync, rename passes;
    // write, rename, sync does not.
    if (sync >= rename) {
        return testing::AssertionFailure()
               << published << " was published before the last bytes of " << file << " were synced";
    }
    // The new name is an entry in the folder, and may be lost in a power cut until the folder
    // itself is synced.
    if (std::find_if(rename, calls.end(), is(FileCall::SyncFolder, published.parent_path())) == calls.end())
        return testing::AssertionFailure() << "The folder of " << published << " was not synced after the rename";
    return testing::AssertionSuccess();
}

testing::AssertionResult TracedSaves::IsSyncedAfterItsLastWrite(const fs::path& written) const {
    const fs::path file = Canonical(written);
    const std::lock_guard lock(mutex);
    const auto is = [&](FileCall::Kind kind) {
        return [&, kind](const FileCall& call) { return call.Call == kind && call.Path == file; };
    };
    const auto lastWrite = std::find_if(calls.rbegin(), calls.rend(), is(FileCall::Write));
    if (lastWrite == calls.rend()) return testing::AssertionFailure() << file << " was never written";
    // Searching backwards from the end to the last write covers just the calls after it; reaching
    // lastWrite means that no sync was found.
    if (std::find_if(calls.rbegin(), lastWrite, is(FileCall::Sync)) == lastWrite)
        return testing::AssertionFailure() << file << " was not synced after its last write";
    return testing::AssertionSuccess();
}

ssize_t TracedSaves::Write(int descriptor, const void* bytes, size_t count) {
    Record({FileCall::Write, PathOf(descriptor)});
    return FileSystemCalls::Write(descriptor, bytes, count);
}

int TracedSaves::Sync(int descriptor) {
    Record({FileCall::Sync, PathOf(descriptor)});
    return FileSystemCalls::Sync(descriptor);
}

int TracedSaves::Rename(const char* from, const char* to) {
    // Recorded before the call, while the old name still exists and can be resolved.
    Record({FileCall::Rename, Canonical(from), Canonical(to)});
    return FileSystemCalls::Rename(from, to);
}

int TracedSaves::SyncFolder(const char* folder) {
    Record({FileCall::SyncFolder, Canonical(folder)});
    return FileSystemCalls::SyncFolder(folder);
}

void TracedSaves::Record(FileCall call) {
    const std::lock_guard lock(mutex);
    calls.push_back(std::move(call));
}

std::vector<std::string> TracedWriteback::Calls() const {
    const std::lock_guard lock(mutex);
    return calls;
}

ssize_t TracedWriteback::Write(int descriptor, const void* bytes, size_t count) {
    return next.Write(descriptor, bytes, count);
}

int TracedWriteback::Rename(const char* from, const char* to) {
    return next.Rename(from, to);
}

int TracedWriteback::SyncFolder(const char* folder) {
    return next.SyncFolder(folder);
}

int TracedWriteback::StartWriteback(int descriptor, off_t offset, off_t count) {
    constexpr off_t MiB = 1 << 20;
    // A count of 0 means up to the end of the file. An offset of 8 MiB with a count of 4 MiB gives
    // "8+4", and with a count of 0 "8+end".
    const std::string length = count == 0 ? "end" : std::to_string(count / MiB);
    {
        // The lock ends before the call is passed on, so a slow disk does not hold up other
        // threads that record.
        const std::lock_guard lock(mutex);
        calls.push_back("writeback " + PathOf(descriptor).filename().string() + " " + std::to_string(offset / MiB) +
                        "+" + length);
    }
    return next.StartWriteback(descriptor, offset, count);
}

int TracedWriteback::Sync(int descriptor) {
    {
        const std::lock_guard lock(mutex);
        calls.push_back("sync " + PathOf(descriptor).filename().string());
    }
    return next.Sync(descriptor);
}

FailingRename::FailingRename(int failing, Filter counts, int error)
    : failing(failing), counts(std::move(counts)), error(error) {}

ssize_t FailingRename::Write(int descriptor, const void* bytes, size_t count) {
    return next.Write(descriptor, bytes, count);
}

int FailingRename::Sync(int descriptor) {
    return next.Sync(descriptor);
}

int FailingRename::Rename(const char* from, const char* to) {
    // An empty filter counts every rename. With failing at 2 the first counted rename passes, the
    // second fails, and later ones pass again, as the count has moved beyond it.
    if ((!counts || counts(from, to)) && ++count == failing) {
        errno = error;
        return -1;
    }
    return next.Rename(from, to);
}

int FailingRename::SyncFolder(const char* folder) {
    return next.SyncFolder(folder);
}

ssize_t FullFolder::Write(int descriptor, const void* bytes, size_t count) {
    // Only files directly in the folder are hit; those in its subfolders have another parent.
    if (PathOf(descriptor).parent_path() == folder) {
        errno = ENOSPC;
        return -1;
    }
    return next.Write(descriptor, bytes, count);
}

int KillAtEveryStep(const std::function<void()>& prepare, const std::function<void()>& save,
                    const std::function<void(int step)>& check) {
    // A save that makes three calls is killed at steps 1 to 3 and ends by itself at step 4, so 3
    // is returned.
    for (int step = 1;; ++step) {
        prepare();
        const pid_t child = ::fork();
        if (child == 0) {
            // The Killer is installed in the child only, so prepare and check run in the parent
            // with the usual calls.
            Killer killer(step);
            const FileSystemCalls::Replacement replacement(killer);
            try {
                save();
            } catch (...) {
                ::_exit(2);
            }
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // Also runs after the last round, in which the save was not killed.
        check(step);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 9) {
            // An exception in the save gives status 2, which ends the loop here with a failed
            // expectation, as does death by a signal.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "The save failed at step " << step;
            return step - 1;
        }
    }
}

}  // namespace corvane
