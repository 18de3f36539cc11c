#include "engine/io/atomic_file.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "support/files.h"
#include "support/traced_saves.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
protected:
    TempFolder folder;
    const fs::path target = folder / "kept/config.ini";
};

TEST_F(AtomicFileTest, TheBytesReachTheDiskBeforeTheRenameAndTheFolderAfterIt) {
    PutFile(target, "old");
    const TracedSaves trace;
    WriteFileAtomically(target, "new");
    EXPECT_TRUE(trace.ReachesTheDiskBefore(AtomicFile::TemporaryPathFor(target), target));

    PutFile(folder / "downloaded.part", "film");
    PublishFile(folder / "downloaded.part", folder / "kept/film.mp4");
    EXPECT_TRUE(trace.ReachesTheDiskBefore(folder / "downloaded.part", folder / "kept/film.mp4"));
    EXPECT_EQ(ContentOf(folder / "kept/film.mp4"), "film");
}

TEST_F(AtomicFileTest, AKillAtAnyStepLeavesTheOldFileOrTheNewOneWhole) {
    const std::string old = "[Vehicle]\nScale=103\n", piece = "[Audio]\nVolume=80\n";
    const int kills = KillAtEveryStep([&] { PutFile(target, old); },
                                      [&] {
                                          AtomicFile file(target);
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
        AtomicFile abandoned(target);
        abandoned.Write("half");
    }
    EXPECT_EQ(std::ranges::distance(fs::directory_iterator(target.parent_path())), 1);
}

}  // namespace
}  // namespace corvane
