/*
 * Runs the importer from archives in the download folder and built-in files in the package folder
 * to the hosting folder, then checks the active domains, the hosted files and the log. Every call
 * of Import makes a new importer over the same folders, like another start of the application, so
 * tests spoil or remove something between two calls. A fault in one archive must cost only that
 * domain, and the next import must make it good. The last tests drive the importer through
 * ContentInitializer, together with a downloader.
 */
#include "content/import/content_importer.h"

#include <random>
#include <set>

#include "content/asset_host_constants.h"
#include "content/content_files.h"
#include "content/content_initializer.h"
#include "content/domains/content_manager.h"
#include "content/download/content_downloader.h"
#include "content/http/streaming_http_client.h"
#include "engine/text/format.h"
#include "model/settings/content_settings.h"
#include "model/settings/service_settings.h"
#include "platform/bundles/installer.h"
#include "platform/device/test_device.h"
#include "state/show_fixture.h"
#include "support/files.h"
#include "support/traced_saves.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using enum ContentImportStatus;
using AssetHostConstants::HostingPath;
using testing::ElementsAre;
using testing::IsEmpty;

class ContentImporterTest : public ShowTest {
protected:
    ContentImporterTest() {
        Provide<IContentManager>(manager);
        Provide<AssetBundleFileRegister>(fileRegister);
        // An empty catalogue comes first so that an import works before anything is delivered. Its
        // two files and the installer bundle are the three built-in files counted in the log.
        WriteCatalog(builtIn, {});
        BuildIn(std::string(Installer::ContainerBundleName), InstallerBundle("installer"));
    }

    // Writes the file and registers it. Tests that want a registered file to be missing, or
    // replaced, do one of the two by hand.
    void BuildIn(const std::string& name, const std::string& content) {
        PutFile(builtIn / name, content);
        fileRegister.AddBundledFile(name);
    }

    // The package's catalogue describes the archive's bundles.
    void Deliver(const std::string& name, std::int64_t builtAt, const FileSet& files,
                 const std::string& key = TestContentKey) {
        // The descriptions pile up over a test's deliveries, and a later delivery of the same path
        // replaces the earlier one. The catalogue thus describes the bundles delivered last, not
        // those of an older archive still in the folder.
        for (const auto& [path, content] : files) {
            if (path.ends_with(".bundle")) described[path] = content;
        }
        WriteCatalog(builtIn, described);
        WriteArchive(source / (name + ".zip"), {.BuildUnixMillis = builtAt}, files, key);
    }

    // Lists regular files only, so an empty folder left behind does not show here.
    static std::set<fs::path> HostedFiles() {
        std::set<fs::path> files;
        for (const auto& file : fs::recursive_directory_iterator(HostingPath()))
            if (file.is_regular_file()) files.insert(file.path().lexically_relative(HostingPath()));
        return files;
    }

    // What the hosting folder holds besides the catalogues, which every import copies anew.
    FileSet HostedContents() const {
        FileSet contents;
        for (const fs::path& file : HostedFiles()) {
            if (std::ranges::count(fileRegister.CatalogNames, file.string()) == 0)
                contents[file.string()] = Hosted(file.string());
        }
        return contents;
    }

    ContentImportStatus Import() {
        // Cleared first so that a test's log checks concern this import alone.
        log.Clear();
        // Built anew from the version member, so a test can change the version between two
        // imports.
        ContentImporter importer(version, actions, ContentKey::FromHex(TestContentKey));
        importer.StartImport(source);
        // StartImport does not wait for the result; frames are run until the status leaves
        // Importing.
        EXPECT_TRUE(RunUntil([] { return Status() != Importing; }));
        return Status();
    }

    static ContentImportStatus Status() { return State().ContentImportState.ContentImportStatus; }
    static std::vector<std::string> ActiveIds() { return State().DomainState.ActiveDomainIds; }
    static std::string Hosted(const std::string& name) { return ContentOf(HostingPath() / name); }

    TestDevice device;
    // The paths come from the device, which must therefore be declared before them.
    const fs::path builtIn = device->Folders().Package / "CorvaneAssets";
    const fs::path source = device->Folders().Download;
    // The last value is the build time that archives are measured against: one built at 1000 is
    // accepted, one at 999 is too old.
    Version version{"1", "0", "0", "", "build", 1000};
    AssetBundleFileRegister fileRegister;
    FileSet described;
    ContentManager manager{{MakeDomain(FirstDomainId), MakeDomain(SecondDomainId)}};
};

TEST_F(ContentImporterTest, UnpacksOnlyWhatIsNewAndStartsAfreshWithANewVersion) {
    Deliver(FirstDomainId, 1000, {{"a.bundle", "a"}, {"Videos/film.mp4", "film"}});
    Deliver(SecondDomainId, 2000, {{"b.bundle", "b"}});
    // The name belongs to no known domain. Its "foreign" must not replace "a", although it is
    // built later, and it does not count among the archives in the log.
    WriteArchive(source / "stranger.zip", {.BuildUnixMillis = 2000}, {{"a.bundle", "foreign"}});
    EXPECT_EQ(Import(), Done);
    EXPECT_THAT(ActiveIds(), ElementsAre(FirstDomainId, SecondDomainId));
    EXPECT_EQ(Hosted("a.bundle") + Hosted("Videos/film.mp4") + Hosted("headset-apk.apk"), "afilminstaller");

    Import();
    EXPECT_TRUE(log.Contains("0/2 archives imported"));
    EXPECT_FALSE(log.Contains("Exporting headset APK"));

    // Of several copies the one with the highest number wins: 10 beats 2, although it was built
    // earlier and its name sorts before "(2)" as text. It is also delivered last, so the catalogue
    // describes its bundle.
    Deliver(FirstDomainId + " (2)", 4000, {{"a.bundle", "copy 2"}});
    Deliver(FirstDomainId + " (10)", 3000, {{"a.bundle", "copy 10"}});
    fs::remove(source / (SecondDomainId + ".zip"));
    // The installer's APK must come back even though the bundle it is taken from has not changed.
    fs::remove(HostingPath() / "headset-apk.apk");
    Import();
    EXPECT_EQ(Hosted("a.bundle"), "copy 10");
    EXPECT_EQ(Hosted("headset-apk.apk"), "installer");
    EXPECT_THAT(ActiveIds(), ElementsAre(FirstDomainId));

    // A new build empties the hosting folder first: "b.bundle", whose archive is gone, is no
    // longer there and adds nothing to the joined text.
    version.Build = "1";
    Import();
    EXPECT_EQ(Hosted("a.bundle") + Hosted("b.bundle"), "copy 10");
}

TEST_F(ContentImporterTest, AShowPackedAgainUnderTheSameVersionHostsWhatItsCatalogueDescribes) {
    Import();
    const std::string name(Installer::ContainerBundleName);
    // Written directly because the constructor has already registered the name. The version stays
    // the same, so only the file and its catalogue can tell the importer that something changed.
    PutFile(builtIn / name, InstallerBundle("repacked"));
    WriteCatalog(builtIn, {{name, InstallerBundle("repacked")}});

    EXPECT_EQ(Import(), Done);

    EXPECT_EQ(Hosted(name), InstallerBundle("repacked"));
    EXPECT_EQ(Hosted("headset-apk.apk"), "repacked");
}

TEST_F(ContentImporterTest, ABadArchiveIsNotActiveSparesTheOthersAndIsTriedAgain) {
    // Each fault replaces the first domain's archive. The map runs them in order of name: "no
    // ZIP", "too old", "wrong key".
    const std::map<std::string, std::function<void()>> faults{
        {"wrong key",
         [&] {
             Deliver(FirstDomainId, 9000, {{"a.bundle", "a"}, {"c.bundle", "c"}, {"d.bundle", "d"}},
                     std::string(32, '7'));
         }},
        {"no ZIP", [&] { PutFile(source / (FirstDomainId + ".zip"), "<html>"); }},
        {"too old", [&] { Deliver(FirstDomainId, 999, {}); }},
    };
    Deliver(FirstDomainId, 1000, {});
    Deliver(SecondDomainId, 1000, {{"b.bundle", "b"}});
    Import();
    for (const auto& [name, spoil] : faults) {
        SCOPED_TRACE(name);
        spoil();
        EXPECT_EQ(Import(), Done);
        EXPECT_THAT(ActiveIds(), ElementsAre(SecondDomainId));

        // The fault's name serves as the content, so finding it hosted proves that this archive
        // was imported and not kept from an earlier round. The build time is 1000 as before, so
        // the bad archive may not have raised the bar for the next one.
        Deliver(FirstDomainId, 1000, {{"a.bundle", name}});
        Import();
        EXPECT_EQ(Hosted("a.bundle"), name);
    }
}

TEST_F(ContentImporterTest, AnArchiveWhoseBundlesAreNotTheCataloguesLeavesNothingAndIsTriedAgain) {
    // Apart from "wrong key", whose archive is made in the loop, these are contents that decrypt
    // well but do not fit the catalogue or bring a file that is not the archive's to bring.
    const std::map<std::string, FileSet> spoilt{
        {"altered", {{"a.bundle", "altered"}, {"Videos/film.mp4", "film"}}},
        {"unknown", {{"a.bundle", "a"}, {"stray.bundle", "stray"}}},
        // A catalogue of its own would describe whatever else the archive brings.
        {"catalogue", {{"a.bundle", "a"}, {"stray.data", "stray"}, {"catalog_remote.json", "{\"bundles\": []}"}}},
        {"installer", {{"a.bundle", "a"}, {"headset-apk.apk", "forged"}}},
        {"wrong key", {}},
    };
    Deliver(FirstDomainId, 1000, {{"a.bundle", "a"}, {"Videos/film.mp4", "film"}});
    Deliver(SecondDomainId, 1000, {{"b.bundle", "b"}});
    // The delivery was needed for its entry in the catalogue. With the archive removed before the
    // first import, nothing of this domain is hosted yet.
    fs::remove(source / (FirstDomainId + ".zip"));
    Import();
    for (const auto& [name, files] : spoilt) {
        SCOPED_TRACE(name);
        const auto before = HostedFiles();
        if (name == "wrong key") {
            Deliver(FirstDomainId, 2000, {{"a.bundle", "a"}}, std::string(32, '7'));
        } else {
            // Deliver would describe the spoilt bundles in the catalogue as well, and they would
            // match. WriteArchive leaves the catalogue as it was.
            WriteArchive(source / (FirstDomainId + ".zip"), {.BuildUnixMillis = 2000}, files);
        }
        // The second start shows that the refusal was not recorded as an import: the archive is
        // tried and refused again. The count is 0/2 because the other archive was imported before.
        for (int start = 1; start <= 2; ++start) {
            EXPECT_EQ(Import(), Done);
            EXPECT_TRUE(log.Contains("0/2 archives imported"));
            EXPECT_TRUE(log.Contains(Format("Archive '{0}' is not imported", source / (FirstDomainId + ".zip"))));
            EXPECT_THAT(ActiveIds(), ElementsAre(SecondDomainId));
            EXPECT_EQ(HostedFiles(), before);
            // The hosted catalogue is the built-in one, even when the archive carried its own.
            EXPECT_EQ(Hosted("catalog_remote.json"), ContentOf(builtIn / "catalog_remote.json"));
            EXPECT_EQ(Hosted("headset-apk.apk"), "installer");
        }
    }
    // The build time equals that of the refused archives, so they must not have left a record that
    // makes this one look known.
    Deliver(FirstDomainId, 2000, {{"a.bundle", "a"}, {"Videos/film.mp4", "film"}});
    Import();
    EXPECT_THAT(ActiveIds(), testing::UnorderedElementsAre(FirstDomainId, SecondDomainId));
    EXPECT_EQ(Hosted("a.bundle") + Hosted("Videos/film.mp4"), "afilm");
}

TEST_F(ContentImporterTest, AnArchiveThatDoesNotFitLeavesNoHalfFileAndIsTriedAgain) {
    const SmallDisk disk(HostingPath(), 256 * 1024);
    Import();
    std::string large(100'000, ' ');
    std::ranges::generate(large, [random = std::minstd_rand()]() mutable { return static_cast<char>(random()); });
    Deliver(FirstDomainId, 1000, {{"small.bundle", "small"}, {"large.bundle", large}});
    Deliver(SecondDomainId, 1000, {{"b.bundle", "b"}});
    const fs::path ballast = HostingPath() / "Videos/ballast.mp4";
    // Leaves at most 57,344 bytes (262,144 less 204,800) for a bundle of 100,000.
    PutFile(ballast, std::string(200 * 1024, 'b'));

    EXPECT_EQ(Import(), Done);
    EXPECT_THAT(ActiveIds(), ElementsAre(SecondDomainId));
    EXPECT_TRUE(log.Contains("No space left on device"));
    EXPECT_FALSE(exists(HostingPath() / "large.bundle"));
    // The small bundle would fit alone, but an archive is hosted whole or not at all.
    EXPECT_FALSE(exists(HostingPath() / "small.bundle"));
    // The search covers subfolders too, since a half-written file may lie in any of them.
    for (const auto& file : fs::recursive_directory_iterator(HostingPath())) {
        EXPECT_FALSE(file.path().extension() == ".partial") << file.path();
    }

    fs::remove(ballast);
    Import();
    EXPECT_THAT(ActiveIds(), testing::UnorderedElementsAre(FirstDomainId, SecondDomainId));
    EXPECT_TRUE(Hosted("large.bundle") == large);
}

TEST_F(ContentImporterTest, AFullStorageFailsOnlyAnImportThatHasToWrite) {
    SmallDisk disk(HostingPath(), 256 * 1024);
    Deliver(FirstDomainId, 1000, {{"a.bundle", "a"}});
    Import();
    disk.Fill();

    for (int start = 1; start <= 2; ++start) {
        EXPECT_EQ(Import(), Done);
        // The two are the catalogues, copied at every import; the third file, the installer
        // bundle, is already hosted. The import therefore succeeds on a full disk.
        EXPECT_TRUE(log.Contains("2/3 bundled files copied"));
        EXPECT_THAT(ActiveIds(), ElementsAre(FirstDomainId));
    }

    // A built-in file that cannot be copied fails the whole import, unlike an archive that does
    // not fit. The domain imported earlier stays active.
    BuildIn("extra.bundle", "extra");
    EXPECT_EQ(Import(), Failed);
    EXPECT_TRUE(log.Contains("No space left on device"));
    EXPECT_THAT(ActiveIds(), ElementsAre(FirstDomainId));

    disk.Free();
    EXPECT_EQ(Import(), Done);
    EXPECT_EQ(Hosted("extra.bundle"), "extra");
}

TEST_F(ContentImporterTest, AnArchiveWhoseFilesLeftTheHostingFolderIsImportedAgain) {
    Deliver(FirstDomainId, 1000, {{"a.bundle", "a"}, {"Videos/film.mp4", "film"}});
    Deliver(SecondDomainId, 1000, {{"b.bundle", "b"}});
    Import();
    const FileSet before = HostedContents();
    // Pairs a loss with the number of archives it should bring back: both for the whole folder,
    // just the video's own archive for one file, none if nothing is lost.
    const std::map<std::string, std::pair<std::function<void()>, std::string>> losses{
        {"the whole folder", {[] { fs::remove_all(HostingPath()); }, "2/2 archives imported"}},
        {"one video", {[] { fs::remove(HostingPath() / "Videos/film.mp4"); }, "1/2 archives imported"}},
        {"nothing", {[] {}, "0/2 archives imported"}},
    };
    for (const auto& [name, loss] : losses) {
        SCOPED_TRACE(name);
        loss.first();
        EXPECT_EQ(Import(), Done);
        EXPECT_TRUE(log.Contains(loss.second));
        // Compares all hosted contents, so the installer's APK and the built-in files must be
        // restored as well.
        EXPECT_EQ(HostedContents(), before);
        EXPECT_THAT(ActiveIds(), ElementsAre(FirstDomainId, SecondDomainId));
    }
}

TEST_F(ContentImporterTest, AnArchiveWhoseMoveFailsHalfWayLeavesWhatWasThere) {
    Deliver(FirstDomainId, 1000, {{"a.bundle", "old a"}, {"Videos/film.mp4", "old film"}, {"kept.bundle", "kept"}});
    Deliver(SecondDomainId, 1000, {{"b.bundle", "b"}});
    Import();
    const FileSet before = HostedContents();
    // Replaces two files, adds two, one of them in a new folder, and lacks "kept.bundle". A move
    // broken off midway has to undo all these cases.
    const FileSet newer{
        {"a.bundle", "new a"}, {"Videos/film.mp4", "new film"}, {"c.bundle", "c"}, {"Videos/extra/clip.mp4", "clip"}};
    Deliver(FirstDomainId, 2000, newer);

    // Counts just the renames into or out of the staging folder, so that other renames do not use
    // up the number.
    const auto isStaged = [](std::string_view path) {
        return path.find(Format("/{0}/", AssetHostConstants::StagingSubDirectory)) != std::string_view::npos;
    };
    // Makes the first such rename fail, then the second, and so on. The loop has no bound of its
    // own: it ends when an import needs fewer renames than the number set to fail, which is also
    // the first import to succeed.
    for (int failing = 1;; ++failing) {
        SCOPED_TRACE(Format("rename {0} fails", failing));
        const FailingRename fault(failing, [&](auto from, auto to) { return isStaged(from) || isStaged(to); });
        EXPECT_EQ(Import(), Done);
        if (!fault.HasFailed()) break;
        EXPECT_TRUE(log.Contains(Format("Archive '{0}' is not imported", source / (FirstDomainId + ".zip"))));
        // The old files are back in place, yet the domain is not active while its newer archive
        // cannot be imported.
        EXPECT_THAT(ActiveIds(), ElementsAre(SecondDomainId));
        EXPECT_EQ(HostedContents(), before);
        // Needs a check of its own, as the comparison above sees files and not empty folders.
        EXPECT_FALSE(exists(HostingPath() / "Videos/extra"));
    }
    FileSet after = HostedContents();
    for (const auto& [path, content] : newer) EXPECT_EQ(after[path], content);
    // An update under the same version adds and replaces; it does not remove what the newer
    // archive lacks.
    EXPECT_EQ(after["kept.bundle"], "kept");
    EXPECT_THAT(ActiveIds(), testing::UnorderedElementsAre(FirstDomainId, SecondDomainId));
}

TEST_F(ContentImporterTest, WhatAnImportLeftHalfDoneIsGoneBeforeTheHostStarts) {
    Deliver(FirstDomainId, 1000, {{"a.bundle", "a"}});
    Import();
    const fs::path staging = HostingPath() / AssetHostConstants::StagingSubDirectory;
    // Stands for an import that was cut off before its files were moved into place.
    PutFile(staging / "archive/a.bundle", "unchecked");

    EXPECT_EQ(Import(), Done);

    // The archive is up to date and is not unpacked, so the staging folder has to be cleared even
    // when there is nothing to import.
    EXPECT_TRUE(log.Contains("0/1 archives imported"));
    EXPECT_FALSE(exists(staging));
    EXPECT_EQ(Hosted("a.bundle"), "a");
}

TEST_F(ContentImporterTest, ABuiltInDomainIsCopiedOnceAndFailsWhileItsFilesAreMissing) {
    // Announces a built-in domain while no version file for one is registered, which fails the
    // import.
    fileRegister.HasBundledDomain = true;
    EXPECT_EQ(Import(), Failed);
    EXPECT_THAT(ActiveIds(), IsEmpty());

    BuildIn(FirstDomainId + ".json", "{}");
    // Registered but not written, so the import must fail on the missing file.
    fileRegister.AddBundledFile("a.bundle");
    EXPECT_EQ(Import(), Failed);

    BuildIn("a.bundle", "a");
    EXPECT_EQ(Import(), Done);
    EXPECT_THAT(ActiveIds(), ElementsAre(FirstDomainId));
    // Two catalogues, the installer bundle, the version file and "a.bundle". All five are copied,
    // although two failed imports went before.
    EXPECT_TRUE(log.Contains("5/5 bundled files copied"));
    Import();
    // Now just the two catalogues are copied; the other three are already hosted.
    EXPECT_TRUE(log.Contains("2/5 bundled files copied"));
}

TEST_F(ContentImporterTest, WithoutBuiltInFilesItFailsButStillNamesTheDomains) {
    // Empties the register and leaves the files on disk. The import fails, but the delivered
    // archive's domain still becomes active.
    fileRegister.BundledFiles.clear();
    Deliver(FirstDomainId, 1000, {});
    EXPECT_EQ(Import(), Failed);
    EXPECT_THAT(ActiveIds(), ElementsAre(FirstDomainId));
}

// Adds a downloader with no required packages and one importer. The tests start neither directly:
// ContentInitializer does.
class ContentInitializerTest : public ContentImporterTest {
protected:
    ValueStream<bool> isOnline;
    StreamingHttpClient client{isOnline, {}};
    ContentDownloader downloader{client, version, {}, {}};
    ContentImporter importer{version, actions, ContentKey::FromHex(TestContentKey)};
};

TEST_F(ContentInitializerTest, WaitsForThePermissionUnlessItIsDisposed) {
    device->Storage().IsGranted = false;
    ContentInitializer disposed(downloader, importer);
    // Both initializers share the downloader and the importer, so the single start message counted
    // at the end shows that the disposed one never began.
    const ContentInitializer waiting(downloader, importer);
    Advance(5s);
    EXPECT_EQ(downloader.DownloadStatus().Value(), ContentDownloaderStatus::None);

    disposed.Dispose();
    device->Storage().IsGranted = true;
    ASSERT_TRUE(RunUntil([] { return Status() == Done; }, 50ms));
    EXPECT_EQ(log.Count("Starting content initialization."), 1);
}

TEST_F(ContentInitializerTest, DisposingItEndsTheImport) {
    Deliver(FirstDomainId, 1000, {{"a.bundle", "a"}});
    ContentInitializer initializer(downloader, importer);
    // Waits until the import is under way, so that disposing interrupts it and does not merely
    // prevent it.
    ASSERT_TRUE(RunUntil([] { return Status() == Importing; }, 50ms));

    initializer.Dispose();

    int frames = 0;
    // The condition counts its own calls, which gives an import that was still running 300 turns
    // to finish.
    ASSERT_TRUE(RunUntil([&] { return ++frames == 300; }));
    // An interrupted import reports neither Done nor Failed, and its bundle never reaches the
    // hosting folder.
    EXPECT_EQ(Status(), Importing);
    EXPECT_EQ(Hosted("a.bundle"), "");
}

}  // namespace
}  // namespace corvane
