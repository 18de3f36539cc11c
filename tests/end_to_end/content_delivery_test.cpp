// Content on its way from the content service over the tablet to a headset, each a process of its own.

#include <gmock/gmock.h>

#include "content/content_files.h"
#include "content/import/staging_folder.h"
#include "end_to_end/harness/show_floor.h"
#include "engine/io/atomic_file.h"
#include "engine/text/format.h"
#include "platform/bundles/crypto.h"
#include "platform/bundles/installer.h"
#include "platform/http/scripted_server.h"
#include "support/files.h"

namespace corvane {
namespace {
namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::Not;

// The content service demands it in the Authorization header, and TearDown looks for it in the
// logs.
const std::string Token = "kQ3v8XbT1mZs-7LpWc0yR_uHd5NfGa9JeYoB2iSxV4t";
const std::string ThirdDomainId = "33333333-3333-4333-8333-333333333333";
const std::string FourthDomainId = "44444444-4444-4444-8444-444444444444";
const std::map<std::string, std::string> DomainNames{
    {FirstDomainId, "first"}, {SecondDomainId, "second"}, {ThirdDomainId, "third"}, {FourthDomainId, "fourth"}};
// The build time of an ordinary archive. Tests set 1 for a far older one and add 1 for one that is
// just newer.
const Version Current{.BuildUnixMillis = 1'800'000'000'000};

constexpr char HostIsReady[] = "HttpServer 'http://127.0.0.1:16187' started";
constexpr char BundlesAreDone[] = "downloads done in";
constexpr char VideosAreDone[] = "Successfully synced all videos";

// Format puts the token in place of {0} and turns doubled braces into single ones. Relative paths
// start at the folder given on the command line, so the service needs nothing outside the test's
// folder. Without a daemon or a master the server stays the one child process that the fixture
// started. The access log keeps method, path and status, which the tests match, and no header that
// would carry the token.
constexpr char NginxConfiguration[] = R"(
daemon off; master_process off; user root; pid nginx.pid;
events {{}}
http {{
    log_format brief '$request_method $uri $status';
    access_log access.log brief;
    client_body_temp_path tmp; proxy_temp_path tmp; fastcgi_temp_path tmp; uwsgi_temp_path tmp; scgi_temp_path tmp;
    server {{
        listen 127.0.0.1:8443 ssl;
        ssl_certificate certificate.pem; ssl_certificate_key key.pem;
        root .;
        if ($http_authorization != "Bearer {0}") {{ return 401; }}
    }}
}})";

class ContentDeliveryTest : public testing::Test {
protected:
    ContentDeliveryTest() {
        Json domains;
        for (const auto& [id, name] : DomainNames) {
            domains.push_back({{"domainId", id}, {"displayName", name}, {"addressableAssets", {name}}});
        }
        // Both devices have to know the same domains, or the headset could not ask for what the
        // tablet hosts.
        for (const auto& device : {tablet, headset})
            PatchPackageFile(device, "settings/domains.json", {{"domains", domains}});
        // The installer's bundle comes with the tablet's package and not in an archive, so it is
        // registered there and put beside the catalogue.
        PatchPackageFile(tablet, "settings/file_register.json", {{"bundledFiles", {Installer::ContainerBundleName}}});
        PutFile(tablet / "package/CorvaneAssets" / Installer::ContainerBundleName, InstallerBundle("installer"));
        Configure({{"contentToken", Token}, {"contentKey", TestContentKey}});
        // Lets the tablet connect to the headset by itself, as nobody operates it in these tests.
        PutFile(tablet / "persistent/config.ini",
                "[Network]\nAutoConnectClientIds=headset-1\nAutoConnectClientIps=127.0.0.11\n");
        Catalogue();
    }

    // Covers the logs of each process in the test's folder, so a test need not look for leaked
    // secrets itself.
    void TearDown() override {
        for (const auto& file : fs::recursive_directory_iterator(floor.Folder())) {
            if (file.path().extension() != ".log") continue;
            EXPECT_THAT(ContentOf(file), testing::AllOf(Not(HasSubstr(Token)), Not(HasSubstr(TestContentKey)))) << file;
        }
    }

    // Keys set by an earlier call stay, so a test can add an address without repeating the token.
    void Configure(const Json& services) { PatchPackageFile(tablet, "settings/services.json", services); }

    // The name stands before the padding in the bundle and after it in the video. The two
    // therefore differ in content, which Holds needs, as it compares hashes and would otherwise
    // take one file for both.
    FileSet FilesOf(const std::string& id) const {
        const std::string& name = DomainNames.at(id);
        return {{name + ".bundle", name + padding}, {"Videos/" + name + " film.mp4", padding + name}};
    }

    // Describes the files of all four domains, whether or not their archives are present. It
    // depends on the padding, so call it again after changing that, or intact files would no
    // longer fit the catalogue.
    void Catalogue() {
        FileSet files{{std::string(Installer::ContainerBundleName), InstallerBundle("installer")}};
        for (const auto& [id, name] : DomainNames) files.merge(FilesOf(id));
        WriteCatalog(tablet / "package/CorvaneAssets", files);
    }

    // Puts the domain's archive on the content service, and its marker on the tablet.
    std::string Order(const std::string& id) {
        const fs::path archive = service / "files/Content/1-0-0" / (id + ".zip");
        WriteArchive(archive, Current, FilesOf(id));
        PutFile(download / (id + ".txt"), "");
        // The bytes are for tests that serve the archive from a scripted server instead.
        return ContentOf(archive);
    }

    // The output is read after the process has ended, so it is complete. The folder is declared
    // first and so outlasts the process that writes into it.
    std::string Run(const std::vector<std::string>& commandLine) {
        const TempFolder scratch;
        ChildProcess process(commandLine, scratch / "output");
        process.WaitForExit();
        return process.Output();
    }

    void StartNginx() {
        PutFile(service / "nginx.conf", Format(NginxConfiguration, Token));
        // The certificate signs itself and names the loopback address, because the tablet reaches
        // the service by address and not by host name. It must exist before the server starts.
        Run({"/usr/bin/openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes",
             "-subj", "/CN=content", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", service / "key.pem", "-out",
             service / "certificate.pem"});
        nginx.emplace(std::vector<std::string>{"/usr/sbin/nginx", "-p", service, "-c", "nginx.conf", "-e", "stderr"},
                      service / "nginx.log");
        // The server writes this file as it comes up, so the address is handed to the tablet only
        // afterwards.
        ASSERT_TRUE(Eventually([&] { return exists(service / "nginx.pid"); })) << nginx->Output();
        Configure({{"contentServiceUrl", "https://127.0.0.1:8443"}});
    }

    // Call it after StartNginx has made the certificate, and once per test, as the copy fails if
    // the target exists.
    void TrustNginx() {
        fs::copy(service / "certificate.pem", tablet / "package/authority.pem");
        Configure({{"trustedAuthorityFile", "authority.pem"}});
    }

    std::unique_ptr<RunningApp> StartUntilHosting() {
        auto control = floor.StartControl();
        // An expectation and not an assertion, since assertions can only be used in methods that
        // return nothing. Keep the returned application, because it ends when the pointer is
        // destroyed.
        EXPECT_TRUE(control->WaitForLog(HostIsReady));
        return control;
    }

    // Whether the folder, at any depth, holds those of the domain's files whose name has that ending.
    bool Holds(const fs::path& folder, const std::string& id, std::string_view ending) const {
        // Files are found by content, at any depth and under any name, so the same check serves
        // the hosting folder, the headset and the bundle cache.
        std::set<std::string> hashes;
        for (const auto& file : fs::recursive_directory_iterator(folder)) {
            // A save in flight is no file of the domain's.
            if (file.is_regular_file() && !AtomicFile::IsTemporary(file)) hashes.insert(Crypto::HashFile(file));
        }
        return std::ranges::all_of(FilesOf(id), [&](const auto& file) {
            // A file with another ending counts as held. The empty ending fits each name and so
            // asks for the bundle and the video, while ".bundle" leaves the video out.
            return !file.first.ends_with(ending) || hashes.contains(Crypto::Hash(file.second));
        });
    }

    static void KillOnceItWritesTo(RunningApp& app, const fs::path& folder) {
        // The first entry in the folder shows that writing has begun, and the kill follows at once
        // to leave the work half done.
        ASSERT_TRUE(Eventually([&] { return exists(folder) && !fs::is_empty(folder); }));
        app.Kill();
        // Notes in the test's report which file was there at the kill.
        RecordProperty("killed over " + folder.parent_path().filename().string(),
                       fs::directory_iterator(folder)->path());
    }

    // Declared first, since the paths below derive from it. Being destroyed last, it also outlasts
    // the server that works in its folder.
    ShowFloor floor;
    const fs::path tablet = floor.Control();
    const fs::path headset = floor.Headset();
    const fs::path download = tablet / "sdcard/Download";
    const fs::path hosting = tablet / "persistent/CorvaneAssets";
    const fs::path service = floor.Folder() / "service";
    std::string padding = std::string(100'000, '.');
    std::optional<ChildProcess> nginx;
};

TEST_F(ContentDeliveryTest, AColdStartReachesTheHeadsetAndAWarmStartOnlyAsks) {
    Order(FirstDomainId);
    Order(SecondDomainId);
    StartNginx();
    // The service's certificate is not yet trusted, so no request gets as far as the access log,
    // and the tablet still starts hosting. The application is a temporary and ends with this
    // statement.
    EXPECT_THAT(StartUntilHosting()->Log(), HasSubstr("SSL certificate problem"));
    EXPECT_EQ(ContentOf(service / "access.log"), "");

    TrustNginx();
    auto control = StartUntilHosting();
    const auto visitor = floor.StartHeadset();
    ASSERT_TRUE(visitor->WaitForLog(BundlesAreDone));
    ASSERT_TRUE(visitor->WaitForLog(VideosAreDone));
    ASSERT_TRUE(control->WaitForLog(BundlesAreDone));
    for (const auto& id : {FirstDomainId, SecondDomainId}) {
        // The pattern runs across the lines of the log: for each domain the size and state are
        // asked for first, and the download follows. Status 206 shows that even a download from
        // the beginning asks for a range.
        EXPECT_THAT(ContentOf(service / "access.log"),
                    testing::ContainsRegex(Format("HEAD [^ ]*{0}.zip 200.*GET [^ ]*{0}.zip 206", id)));
        EXPECT_TRUE(Holds(headset / "persistent", id, ""));
    }
    // No marker was placed for the third domain, so its files must not be requested although the
    // catalogue lists them.
    EXPECT_EQ(control->CountInLog("GET@'/third"), 0);
    EXPECT_EQ(control->CountInLog("GET@'/headset-apk"), 1) << "Only the tablet fetches the installer's bundle";
    // The preferences may reach the disk later than the log line, hence the wait.
    EXPECT_TRUE(Eventually(
        [&] { return ContentOf(headset / "persistent/config.ini").find("AssetSyncVersion") != std::string::npos; }));

    control.reset();
    // Emptied between the two runs, so that what follows are the requests of the warm start.
    PutFile(service / "access.log", "");
    control = StartUntilHosting();
    // The archives are unchanged, so asking about them is enough and nothing is fetched or
    // imported a second time.
    EXPECT_THAT(ContentOf(service / "access.log"), testing::AllOf(HasSubstr("HEAD"), Not(HasSubstr("GET"))));
    EXPECT_THAT(control->Log(), HasSubstr("0/2 archives imported"));
}

TEST_F(ContentDeliveryTest, StalledDownloadsResumeAndAKilledOneHeals) {
    const FileSet archives{{FirstDomainId, Order(FirstDomainId)}, {SecondDomainId, Order(SecondDomainId)}};
    const ScriptedServer unreliable([&](const ScriptedRequest& request) {
        // Answers the connectivity probe, which is pointed at this server too.
        if (request.Path == "/generate_204") return ScriptedReply::Of(204);
        const std::string id = fs::path(request.Path).stem();
        const std::string& archive = archives.at(id);
        const auto whole = ScriptedReply::Of(200, archive, "ETag: \"1\"\r\n");
        // Drops the entire body and leaves the headers, as the answer to a HEAD request has no
        // body.
        if (request.Method == "HEAD") return whole.WithoutLast(archive.size());
        // The size of the literal counts its closing null and is 6, the length of "bytes=". From
        // "bytes=500-" the number is therefore read from the 5 on and gives 500.
        const std::size_t first = std::stoul(request.Headers.at("Range").substr(std::size("bytes")));
        // A download from the beginning gets half the archive and then silence, so it can only be
        // finished by a later request.
        if (first == 0) return whole.WithoutLast(archive.size() / 2).ThenStall();
        // The first domain gets the rest it asked for. The second gets the whole archive with
        // status 200 in spite of its range, so the tablet must start that file over and not append
        // to it.
        return id == FirstDomainId ? ScriptedReply::RangeOf(archive, first) : whole;
    });
    Configure({{"contentServiceUrl", unreliable.Url()}, {"connectivityProbeUrl", unreliable.Url()}});
    auto control = floor.StartControl();
    // Wait until part of the archive is on the disk, so that the next start finds something to
    // resume.
    ASSERT_TRUE(Eventually([&] { return !ContentOf(download / (FirstDomainId + ".zip")).empty(); }));
    control->Kill();

    control = StartUntilHosting();

    EXPECT_THAT(control->Log(), HasSubstr("Status changed to: ResumingDownload"));
    for (const auto& [id, archive] : archives) {
        // Equal hashes rule out both a gap and a doubled part where the download was resumed.
        EXPECT_EQ(Crypto::HashFile(download / (id + ".zip")), Crypto::Hash(archive));
        EXPECT_TRUE(Holds(hosting, id, ""));
    }
}

TEST_F(ContentDeliveryTest, BadArchivesLeaveTheGoodDomainWorkingAndTheHostKeepsToItsFolder) {
    // The first archive is written with a final argument of its own, the second file is no archive
    // at all, and the third carries a build time of 1. The fourth alone is an ordinary one and has
    // to come through. They are placed by hand, with no content service configured.
    WriteArchive(download / (FirstDomainId + ".zip"), Current, FilesOf(FirstDomainId), std::string(32, '7'));
    PutFile(download / (SecondDomainId + ".zip"), "<html>");
    WriteArchive(download / (ThirdDomainId + ".zip"), {.BuildUnixMillis = 1}, FilesOf(ThirdDomainId));
    WriteArchive(download / (FourthDomainId + ".zip"), Current, FilesOf(FourthDomainId));

    const auto control = StartUntilHosting();

    ASSERT_TRUE(control->WaitForLog(BundlesAreDone));
    EXPECT_THAT(control->Log(), HasSubstr("Updated domain collection: fourth"));
    EXPECT_TRUE(Holds(tablet / "persistent/BundleCache", FourthDomainId, ".bundle"));

    const auto curl = [&](const std::string& path) {
        // The option for the path keeps curl from resolving the dots itself, so the host receives
        // them as written. The status is printed straight after the body.
        return Run({"/usr/bin/curl", "-s", "--noproxy", "*", "--path-as-is", "-r", "2-5", "-w", "%{http_code}",
                    "http://127.0.0.1:16187" + path});
    };
    // Four bytes are asked for, but the host answers with the whole file and status 200. The plain
    // comparison keeps a failure from printing the 100,000 characters of padding.
    EXPECT_TRUE(curl("/fourth.bundle") == "fourth" + padding + "200");
    // The preferences really lie one folder above the hosted one, so a host that followed the
    // dots, plain or encoded, would find them. An answer of just "404" also shows that no body was
    // sent.
    for (const char* path : {"/", "/../config.ini", "/%2e%2e/config.ini", "//etc/passwd", "/a%00"})
        EXPECT_EQ(curl(path), "404") << path;
}

TEST_F(ContentDeliveryTest, AnArchiveWhoseBundleWasAlteredIsNeitherHostedNorRecordedAndIsTriedAtEachStart) {
    FileSet altered = FilesOf(FirstDomainId);
    // One character is exchanged and the length stays, so the size cannot give the change away.
    // The catalogue still describes the original.
    altered.at("first.bundle").back() = '!';  // The archive's checksums fit the altered bytes.
    WriteArchive(download / (FirstDomainId + ".zip"), Current, altered);
    WriteArchive(download / (FourthDomainId + ".zip"), Current, FilesOf(FourthDomainId));

    // At the first start the fourth domain is imported and the first refused, which makes 1 of 2.
    // At the second the fourth is already there and the first is tried and refused again, which
    // makes 0 of 2.
    for (const char* imported : {"1/2 archives imported", "0/2 archives imported"}) {
        const auto control = StartUntilHosting();
        ASSERT_TRUE(control->WaitForLog("Updated domain collection: fourth"));
        EXPECT_THAT(control->Log(), HasSubstr("'first.bundle' is not the bundle that the catalogue describes"));
        EXPECT_THAT(control->Log(), HasSubstr(imported));
        EXPECT_THAT(control->Log(), Not(HasSubstr("Loaded vehicle is null")));
        // A recorded id would count as imported, and the next start would pass the archive by.
        EXPECT_THAT(ContentOf(tablet / "persistent/config.ini"), Not(HasSubstr(FirstDomainId)));
        for (const auto& file : fs::recursive_directory_iterator(hosting)) {
            EXPECT_THAT(file.path().string(), AllOf(Not(HasSubstr("first")), Not(HasSubstr(FirstDomainId))));
        }
    }
}

TEST_F(ContentDeliveryTest, AFullStorageHoldsTheDownloadAndFailsTheImportHarmlesslyUntilThereIsRoom) {
    // Each of the domain's two files now exceeds 1 MiB, on disks of 8 and 16 MiB.
    padding.assign(1 << 20, '.');
    // The larger padding changes the hashes, so the catalogue is written again.
    Catalogue();
    const auto downloads = SmallDisk::TakingOver(download, 8 << 20);
    const auto persistent = SmallDisk::TakingOver(tablet / "persistent", 16 << 20);
    const std::string archive = Order(FirstDomainId);
    // Filled after Order, because the marker has to be on this disk first.
    downloads->Fill();
    // Within this test the name means the server and hides the fixture's folder. Unlike the server
    // in the test of stalled downloads, it honours each range.
    const ScriptedServer service([&](const ScriptedRequest& request) {
        if (request.Path == "/generate_204") return ScriptedReply::Of(204);
        const auto whole = ScriptedReply::Of(200, archive, "ETag: \"1\"\r\n");
        if (request.Method == "HEAD") return whole.WithoutLast(archive.size());
        return ScriptedReply::RangeOf(archive, std::stoul(request.Headers.at("Range").substr(std::size("bytes"))));
    });
    Configure({{"contentServiceUrl", service.Url()}, {"connectivityProbeUrl", service.Url()}});

    auto control = StartUntilHosting();
    EXPECT_THAT(control->Log(), HasSubstr("Failed to download packages. Error: "));
    EXPECT_THAT(control->Log(), HasSubstr("No space left on device"));
    // Neither a record nor a piece of the archive may stay behind, so that the next start takes
    // the download up afresh.
    EXPECT_THAT(ContentOf(download / "content.json"), Not(HasSubstr(FirstDomainId)));
    EXPECT_FALSE(exists(download / (FirstDomainId + ".zip")));
    control->Terminate();

    downloads->Free();
    control = StartUntilHosting();
    ASSERT_TRUE(control->WaitForLog("1/1 archives imported"));
    ASSERT_TRUE(control->WaitForLog("Updated domain collection: first"));
    EXPECT_TRUE(Holds(hosting, FirstDomainId, ""));
    control->Terminate();

    // A newer archive that finds no room in the hosting folder leaves the one before hosted as it was; logs and
    // preferences fail without spoiling a file, and all is well at the next start with room.
    const std::string config = ContentOf(tablet / "persistent/config.ini");
    // Maps each file to the hash of its content and leaves out the filler, which is the test's
    // own.
    const auto hashes = [&] {
        std::map<fs::path, std::string> files;
        for (const auto& file : fs::recursive_directory_iterator(tablet / "persistent"))
            if (file.is_regular_file() && file.path().filename() != ".filler") files[file] = Crypto::HashFile(file);
        return files;
    };
    std::map<fs::path, std::string> before;
    // Newer by one millisecond than the archive already imported, and with the same files, so the
    // tablet has a reason to import it.
    WriteArchive(download / (FirstDomainId + ".zip"), {.BuildUnixMillis = Current.BuildUnixMillis + 1},
                 FilesOf(FirstDomainId));
    Configure({{"contentServiceUrl", ""}});
    persistent->Fill();
    // Taken while no application runs, so each later difference stems from the start on the full
    // disk.
    before = hashes();
    control = floor.StartControl();
    ASSERT_TRUE(control->WaitForLog("0/1 archives imported"));
    EXPECT_TRUE(control->WaitForLog(HostIsReady)) << "The hosted files are whole, and only the newer archive failed";
    control->WaitUntilStarted();
    // In turn the import, the preferences and the log have to report that they could not write.
    for (const std::string& failure :
         {Format("Archive '{0}' is not imported", download / (FirstDomainId + ".zip")),
          Format("Cannot write '{0}': No space left on device", tablet / "persistent/config.ini"),
          std::string("Log lines may be lost")})
        EXPECT_THAT(control->Log(), HasSubstr(failure));
    control->Terminate();
    const auto after = hashes();
    for (const auto& [file, hash] : before) {
        if (file.parent_path().filename() == "Local") continue;  // A log file takes what fits in its last page.
        // Files that were there before must be unchanged, while new ones are allowed. The word
        // stands in for the hash of a missing file and makes the failure readable.
        EXPECT_EQ(after.contains(file) ? after.at(file) : "gone", hash) << file;
    }
    EXPECT_EQ(ContentOf(tablet / "persistent/config.ini"), config);

    persistent->Free();
    control = StartUntilHosting();
    // The newer archive still lies in the download folder, so it is imported without being
    // delivered again.
    ASSERT_TRUE(control->WaitForLog("1/1 archives imported"));
    EXPECT_TRUE(Holds(hosting, FirstDomainId, ""));
}

TEST_F(ContentDeliveryTest, AKilledImportAndAKilledSynchronisationHeal) {
    padding.assign(64 << 20, '.');  // Enough to be caught in the middle of it.
    Catalogue();
    WriteArchive(download / (FirstDomainId + ".zip"), Current, FilesOf(FirstDomainId));

    // Kills the tablet while it unpacks the video into the staging folder. The application is a
    // temporary that lives until the call returns.
    KillOnceItWritesTo(*floor.StartControl(), StagingFolder(hosting).Unpacked() / "Videos");
    // The archive is still there, so this start has to import it from the beginning.
    const auto control = StartUntilHosting();
    EXPECT_TRUE(Holds(hosting, FirstDomainId, ""));

    KillOnceItWritesTo(*floor.StartHeadset(), headset / "persistent/Videos");
    const auto visitor = floor.StartHeadset();
    ASSERT_TRUE(visitor->WaitForLog(VideosAreDone));
    // The bundles may have been complete before the kill, in which case the headset says that
    // there is nothing to download. Either line will do.
    ASSERT_TRUE(Eventually(
        [&] { return visitor->CountInLog(BundlesAreDone) + visitor->CountInLog("Nothing to download") > 0; }));
    EXPECT_TRUE(Holds(headset / "persistent", FirstDomainId, ""));
    // One domain was delivered, so each folder has to hold exactly one video. Holds overlooks
    // temporary files, and this count is what finds the remains of a killed save.
    for (const fs::path& folder : {hosting / "Videos", headset / "persistent/Videos"}) {
        EXPECT_EQ(std::ranges::distance(fs::directory_iterator(folder)), 1)
            << "Something was left behind in " << folder;
    }
}

}  // namespace
}  // namespace corvane
