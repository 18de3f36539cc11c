/*
 * Checks that unpacked files move from a staging folder into the hosting folder all together or
 * not at all. Tests fill staging.Unpacked(), call MoveIn, then Clear as the next start would, and
 * compare the hosting folder with a FileSet. Failing renames and kills are combined to stop both
 * the move and its undoing.
 */
#include "content/import/staging_folder.h"

#include <gtest/gtest.h>

#include "content/content_files.h"
#include "core/archives/zip_utility.h"
#include "support/files.h"
#include "support/traced_saves.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

// Keys are paths relative to the folder. Directories are left out, so an empty one left behind
// does not show in a comparison.
FileSet FilesIn(const fs::path& folder) {
    FileSet files;
    for (const auto& file : fs::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) files[file.path().lexically_relative(folder).string()] = ContentOf(file.path());
    }
    return files;
}

void Lay(const fs::path& folder, const FileSet& files) {
    for (const auto& [path, content] : files) PutFile(folder / path, content);
}

// A kill can come at any call of the move, and also while a move that failed is being undone: whatever it leaves,
// the next start's clearing makes of it the old files or the new ones, whole.
TEST(StagingFolderTest, AMoveThatIsStoppedAtAnyStepIsUndoneAtTheNextStart) {
    const TempFolder hosting;
    const StagingFolder staging(hosting.Path());
    const FileSet old{{"a.bundle", "old a"}, {"Videos/film.mp4", "old film"}, {"kept.bundle", "kept"}};
    const FileSet brought{{"a.bundle", "new a"}, {"Videos/film.mp4", "new film"}, {"extra/deep/c.bundle", "c"}};
    FileSet moved = brought;
    // Inserting into a map keeps the entries already there, so the brought a.bundle and film win
    // and only kept.bundle is added from old. Starting from old would keep the old contents.
    moved.insert(old.begin(), old.end());

    // Until the failing rename is one that the move no longer makes.
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(testing::Message() << "Rename " << failing << " fails");
        ASSERT_LT(failing, 20);
        std::vector<FileSet> outcomes;
        const int kills = KillAtEveryStep(
            [&] {
                fs::remove_all(hosting.Path());
                Lay(hosting.Path(), old);
                Lay(staging.Unpacked(), brought);
            },
            [&] {
                // Created inside the action, so the count of renames starts afresh for each run.
                const FailingRename fault(failing);
                try {
                    staging.MoveIn({});
                } catch (const std::system_error&) {
                    // Only the planned failure is expected; a system error from anything else must
                    // still fail the test.
                    if (!fault.HasFailed()) throw;
                }
            },
            [&](int step) {
                staging.Clear();
                outcomes.push_back(FilesIn(hosting.Path()));
                EXPECT_TRUE(outcomes.back() == old || outcomes.back() == moved) << "After a kill at step " << step;
                // The move had to create this folder, so undoing it must remove the folder too,
                // which FilesIn cannot reveal.
                if (outcomes.back() == old) EXPECT_FALSE(exists(hosting / "extra")) << "After a kill at step " << step;
            });
        EXPECT_EQ(outcomes.front(), old);
        // While the chosen rename still happens, the finished run is undone to old. The first
        // number beyond the last rename lets the move succeed, which ends the loop; requiring more
        // than 5 means at least five renames were each failed and undone.
        if (outcomes.back() != old) {
            EXPECT_EQ(outcomes.back(), moved);
            EXPECT_GT(failing, 5);
            EXPECT_GT(kills, 15);
            break;
        }
    }
}

// The import's unzip leaves the syncs to the move, which makes them all together: each file once, before it is
// published.
TEST(StagingFolderTest, EachUnpackedFileReachesTheDiskOnceBeforeItIsPublished) {
    const TempFolder hosting, source;
    const StagingFolder staging(hosting.Path());
    WriteArchive(source / "domain.zip", {.BuildUnixMillis = 1}, {{"a.bundle", "new a"}, {"Videos/film.mp4", "film"}});
    PutFile(hosting / "a.bundle", "old a");
    // Both traces start after the setup, so they see only the unzip and the move.
    const TracedSaves order;
    const TracedWriteback syncs;

    ASSERT_EQ(ZipUtility::UnzipEncrypted(source / "domain.zip", staging.Unpacked(), ContentKey::FromHex(TestContentKey),
                                         {}, Durability::LeftToCaller),
              0);
    staging.MoveIn({});
    staging.Clear();

    const FileSet files = FilesIn(hosting.Path());
    EXPECT_EQ(files.at("a.bundle"), "new a");
    for (const auto& [file, content] : files) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(order.ReachesTheDiskBefore(staging.Unpacked() / file, hosting / file));
        // Calls are matched by file name without the folder, so names in this archive must differ
        // from each other.
        EXPECT_EQ(std::ranges::count(syncs.Calls(), "sync " + fs::path(file).filename().string()), 1);
    }
}

TEST(StagingFolderTest, AFileNeverTakesThePlaceOfAFolder) {
    const TempFolder hosting;
    const StagingFolder staging(hosting.Path());
    const FileSet old{{"Videos/film.mp4", "film"}};
    Lay(hosting.Path(), old);
    // The move as a whole must fail: a.bundle could be moved without trouble, yet must not remain
    // afterwards.
    Lay(staging.Unpacked(), {{"a.bundle", "a"}, {"Videos", "a file"}});

    EXPECT_THROW(staging.MoveIn({}), std::runtime_error);
    staging.Clear();

    EXPECT_EQ(FilesIn(hosting.Path()), old);
}

}  // namespace
}  // namespace corvane
