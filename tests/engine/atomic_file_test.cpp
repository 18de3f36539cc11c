/*
 * Checks that a file is replaced whole or not at all, and that its bytes are on the disk before
 * its new name is. The tests trace the file system calls, kill the writer at each step or make
 * syncs fail, since the finished file alone would not show the order of steps. The last test
 * covers SyncFilesAt, which syncs a list of files side by side and reports their failures as one
 * error.
 */
#include "engine/io/atomic_file.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/io/files.h"
#include "support/files.h"
#include "support/traced_saves.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
protected:
    TempFolder folder;
    // Built from folder, so it has to be declared after it. The subfolder keeps the target apart
    // from other files, which lets a test count what is left beside it.
    const fs::path target = folder / "kept/config.ini";
};

TEST_F(AtomicFileTest, TheBytesReachTheDiskBeforeTheRenameAndTheFolderAfterIt) {
    PutFile(target, "old");
    // Begun after the old file was put there, so that this preparation is not traced. The same
    // trace covers both saves below.
    const TracedSaves trace;
    WriteFileAtomically(target, "new");
    EXPECT_TRUE(trace.ReachesTheDiskBefore(AtomicFile::TemporaryPathFor(target), target));

    PutFile(folder / "downloaded.part", "film");
    // Here the file was already written by other means, so publishing must sync its bytes itself
    // before it renames.
    PublishFile(folder / "downloaded.part", folder / "kept/film.mp4");
    EXPECT_TRUE(trace.ReachesTheDiskBefore(folder / "downloaded.part", folder / "kept/film.mp4"));
    EXPECT_EQ(ContentOf(folder / "kept/film.mp4"), "film");
}

TEST_F(AtomicFileTest, AKillAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
    const std::string old = "[Vehicle]\nScale=103\n", piece = "[Audio]\nVolume=80\n";
    // The first function restores the old file, the second is the one that gets killed and the
    // third looks at what the kill left.
    const int kills = KillAtEveryStep([&] { PutFile(target, old); },
                                      [&] {
                                          AtomicFile file(target);
                                          // Separate writes let a kill fall between them, when
                                          // only a part of the new text exists.
                                          for (int count = 0; count < 3; ++count) file.Write(piece);
                                          file.Commit();
                                      },
                                      [&](int step) {
                                          const std::string now = ContentOf(target);
                                          EXPECT_TRUE(now == old || now == piece + piece + piece)
                                              << "After a kill at step " << step << ": " << now;
                                      });
    EXPECT_EQ(kills, 6) << "Three writes, a sync, the rename and the sync of the folder";

    {
        // Never committed, so the temporary file must go when the block ends. The count of 1 below
        // is the target alone, and also rules out remains of the killed runs.
        AtomicFile abandoned(target);
        abandoned.Write("half");
    }
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(target.parent_path())), 1);
}

// So that the sync at the end waits only for the last few MiB; a caller that syncs later gets the rest started too.
TEST_F(AtomicFileTest, TheDiskWritesALargeFileWhileItIsBeingWritten) {
    // Five pieces of 4 MiB make 20 MiB. Writeback is started for each full 8 MiB, at 0 and at 8,
    // which leaves 4 MiB at the end: the commit syncs them, or starts their writeback at 16 if the
    // sync is left to the caller.
    const std::string piece(4 << 20, 'x');
    const struct {
        Durability Durability;
        std::vector<std::string> Calls;
    } cases[] = {
        {Durability::AtCommit,
         {"writeback .film.mp4.partial 0+8", "writeback .film.mp4.partial 8+8", "sync .film.mp4.partial"}},
        {Durability::LeftToCaller,
         {"writeback .film.mp4.partial 0+8", "writeback .film.mp4.partial 8+8", "writeback .film.mp4.partial 16+4"}},
    };
    for (const auto& [durability, calls] : cases) {
        const TracedWriteback trace;
        AtomicFile file(folder / "film.mp4", FileAccess::Everyone, durability);
        for (int count = 0; count < 5; ++count) file.Write(piece);
        file.Commit();
        EXPECT_EQ(trace.Calls(), calls);
        EXPECT_EQ(fs::file_size(folder / "film.mp4"), 5 * piece.size());
    }
}

// Fails the syncs of the files of those names, as a disk that lost their bytes would, or by throwing.
class FailingSyncs final : public FileSystemCalls {
public:
    explicit FailingSyncs(std::set<std::string> names, bool throws) : names(std::move(names)), throws(throws) {}

    int Sync(int descriptor) override {
        // Only a descriptor arrives here, so the file's name is taken from the link that Linux
        // keeps under /proc. Files not in the set report success without a real sync.
        if (!names.contains(fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor)).filename())) return 0;
        if (throws) throw std::runtime_error("The disk went away");
        // The caller learns the reason from errno, and the test expects to find it in the error's
        // code.
        errno = EIO;
        return -1;
    }

private:
    const std::set<std::string> names;
    const bool throws;
    // Declared last, so that the names and the flag are ready before it receives this object and
    // still exist when it is destroyed.
    Replacement replacement{*this};
};

TEST_F(AtomicFileTest, ManyFilesAreSyncedTogetherAndEachOfTheirFailuresCounts) {
    std::vector<fs::path> files;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        PutFile(folder / name, name);
        files.push_back(folder / name);
    }
    {
        const TracedWriteback trace;
        SyncFilesAt(files);
        std::vector<std::string> calls = trace.Calls();
        // The files are synced in parallel, so the order of the calls varies from run to run.
        // Sorting puts the syncs before the writebacks.
        std::ranges::sort(calls);
        EXPECT_THAT(calls, testing::ElementsAre("sync a", "sync b", "sync c", "sync d", "sync e", "writeback a 0+end",
                                                "writeback b 0+end", "writeback c 0+end", "writeback d 0+end",
                                                "writeback e 0+end"));
    }

    const std::string d = (folder / "d").string(), b = (folder / "b").string(), e = (folder / "e").string();
    // The message names one failed file and counts the others: three failures give one path "and 2
    // more".
    const struct {
        std::set<std::string> Failing;
        bool Throws;
        testing::Matcher<std::string> Error;
    } cases[] = {
        {{"d"}, false, testing::StartsWith("Cannot write '" + d + "': ")},
        // The syncs run side by side, so either may come first.
        {{"b", "e"},
         false,
         testing::AnyOf(testing::StartsWith("Cannot write '" + b + "' and 1 more: "),
                        testing::StartsWith("Cannot write '" + e + "' and 1 more: "))},
        // On a syncing thread of its own, a throw would end the process.
        {{"b", "d", "e"}, true, testing::HasSubstr(" and 2 more: ")},
    };
    for (const auto& [failing, throws, error] : cases) {
        const FailingSyncs fault(failing, throws);
        try {
            SyncFilesAt(files);
            ADD_FAILURE() << "No failure";
        } catch (const std::system_error& thrown) {
            // Expected for the throwing case as well, although that exception carries no error
            // code.
            EXPECT_EQ(thrown.code().value(), EIO);
            EXPECT_THAT(std::string(thrown.what()), error);
        }
    }
    // No fault is installed any more, so the missing file alone must cause the failure.
    files.push_back(folder / "gone");
    EXPECT_THROW(SyncFilesAt(files), std::system_error);
}

}  // namespace
}  // namespace corvane
