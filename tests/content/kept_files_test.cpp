// Every kind of file that the applications keep is either as it was or whole and new, after a kill or a power cut at
// any step of its save.

#include <gmock/gmock.h>

#include "content/content_files.h"
#include "core/archives/zip_archive.h"
#include "core/archives/zip_utility.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "engine/io/atomic_file.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/crypto.h"
#include "platform/device/test_device.h"
#include "support/engine_fixture.h"
#include "support/files.h"
#include "support/traced_saves.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

// One kind of kept file: how it was, how a save makes it new, and where the save writes before publishing.
struct KeptFile {
    std::string Name;
    fs::path Target;
    // Empty means that there is no file before the save; Lay then removes the target instead of
    // writing it.
    std::string Old;
    std::string New;
    std::function<void()> Save;
    // Lay deletes this path before a save, so nothing left by an earlier kill can help or disturb
    // the next one.
    fs::path Written;
};

class KeptFilesTest : public EngineTest {
protected:
    // Prepares the inputs once and returns saves that run later and repeatedly. The lambdas copy
    // the local archive, bundle and cache, which are gone by then, and reach the folder through
    // this.
    std::vector<KeptFile> Kinds() {
        const fs::path persistent = device->Folders().Persistent;
        const fs::path archive = folder / "domain.zip";
        WriteArchive(archive, {.BuildUnixMillis = 1}, {{"a.bundle", "the new bundle"}});
        // Hash and Size describe the text "cached", 6 bytes long, which the save writes before
        // Admit. Change one and the others must follow.
        const CatalogBundle bundle{.Name = "a", .Hash = Crypto::Hash("cached"), .Size = 6};
        const BundleCache cache(folder / "BundleCache");
        PutFile(folder / "Logs/Local/today.log", "a line\n");
        return {
            {.Name = "config.ini",
             .Target = persistent / "config.ini",
             .Old = "\n[Vehicle]\nScale=100\n",
             .New = "\n[Vehicle]\nScale=103\n",
             .Save = [] { Tessel::SetInt(PreferenceKeyConstants::VehicleScale, 103); },
             .Written = AtomicFile::TemporaryPathFor(persistent / "config.ini")},
            {.Name = "a hosted bundle",
             .Target = folder / "Hosting/a.bundle",
             .Old = "the old bundle",
             .New = "the new bundle",
             .Save = [=, this] { (void)ZipUtility::UnzipEncrypted(archive, folder / "Hosting", Key()); },
             .Written = AtomicFile::TemporaryPathFor(folder / "Hosting/a.bundle")},
            {.Name = "a cached bundle",
             .Target = cache.PathOf(bundle),
             .Old = "",
             .New = "cached",
             .Save =
                 [=, this] {
                     // Written again in every save, because Lay has removed the partial file and
                     // Admit needs one to take in.
                     PutFile(folder / "BundleCache/1.partial", "cached");
                     cache.Admit(bundle, folder / "BundleCache/1.partial");
                 },
             .Written = folder / "BundleCache/1.partial"},
            {.Name = "exported logs",
             .Target = folder / "Download/logs.zip",
             .Old = "",
             .New = "",
             .Save =
                 [this] {
                     fs::create_directories(folder / "Download");
                     ZipArchive exported(folder / "Download/logs.zip", ZipArchive::Mode::Create);
                     exported.Add("Local/today.log", folder / "Logs/Local/today.log", ZipArchive::Compression::Deflate);
                     exported.Commit();
                 },
             .Written = AtomicFile::TemporaryPathFor(folder / "Download/logs.zip")},
        };
    }

    static std::optional<ContentKey> Key() { return ContentKey::FromHex(TestContentKey); }

    // Puts the disk back to how it was before the save. Restart comes last, so whatever the device
    // reads on starting is the state just laid.
    void Lay(const KeptFile& kind) {
        fs::remove_all(kind.Written);
        if (kind.Old.empty()) {
            fs::remove(kind.Target);
        } else {
            PutFile(kind.Target, kind.Old);
        }
        device.Restart();
    }

    TestDevice device;
    TempFolder folder;
};

TEST_F(KeptFilesTest, EachReachesTheDiskBeforeItIsPublished) {
    for (const KeptFile& kind : Kinds()) {
        SCOPED_TRACE(kind.Name);
        Lay(kind);
        // Created after Lay, so that the trace holds the steps of the save and not the writes that
        // set up the old file.
        const TracedSaves trace;
        kind.Save();
        EXPECT_TRUE(trace.ReachesTheDiskBefore(kind.Written, kind.Target));
    }
}

TEST_F(KeptFilesTest, AKillAtAnyStepOfASaveLeavesTheOldFileOrTheNewOneWhole) {
    for (const KeptFile& kind : Kinds()) {
        SCOPED_TRACE(kind.Name);
        // Holds what the latest check found, so after the run it is the outcome of the last step
        // checked.
        std::string saved;
        const int kills = KillAtEveryStep(
            [&] { Lay(kind); }, kind.Save,
            [&](int step) {
                // A missing file reads as empty, which equals Old for a kind that starts without
                // one.
                const std::string now = exists(kind.Target) ? ContentOf(kind.Target) : "";
                // The bytes of this archive are not known beforehand and its Old and New are both
                // empty, so it is judged by whether its entries can be read.
                if (kind.Name == "exported logs") {
                    // A sound archive or none.
                    if (exists(kind.Target)) EXPECT_NO_THROW(ZipArchive(kind.Target, ZipArchive::Mode::Read).Entries());
                } else {
                    EXPECT_TRUE(now == kind.Old || now == kind.New) << "After a kill at step " << step << ": " << now;
                }
                saved = now;
            });
        EXPECT_GE(kills, 3);
        // Without this, a save that did nothing would pass, as the old file is accepted after
        // every kill.
        if (kind.Name != "exported logs") EXPECT_EQ(saved, kind.New);
    }
}

}  // namespace
}  // namespace corvane
