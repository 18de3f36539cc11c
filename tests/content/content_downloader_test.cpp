/*
 * Runs the downloader against a scripted HTTP server and a temporary folder. The fixture publishes
 * two packages and lays down their markers; a test then changes replies or files, and each start
 * builds a new downloader over the same folder. What a later run knows of an earlier one therefore
 * comes from the files left there. Results are judged by the recorded statuses, the number of GET
 * requests and the folder's contents.
 */
#include "content/download/content_downloader.h"

#include <random>

#include "content/content_files.h"
#include "content/http/streaming_http_client.h"
#include "engine/text/format.h"
#include "model/settings/service_settings.h"
#include "platform/http/scripted_server.h"
#include "state/show_fixture.h"
#include "support/files.h"
#include "support/traced_saves.h"

namespace corvane {
namespace {

using enum ContentDownloaderStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class ContentDownloaderTest : public ShowTest {
protected:
    ContentDownloaderTest() {
        for (const auto& id : {FirstDomainId, SecondDomainId}) {
            // The empty text file is the domain's marker. Without it the package is not fetched,
            // and one already there is removed.
            PutFile(folder / (id + ".txt"), "");
            Publish(id, "package " + id, "v1");
        }
    }

    // The version here must match the one given to the downloader in Start, or the server's lookup
    // of the reply throws.
    static std::string PathOf(const std::string& id) { return "/files/Content/1-4-2/" + id + ".zip"; }

    // HEAD gets the GET reply with its whole body cut off, so both carry the same tag.
    void Publish(const std::string& id, const std::string& bytes, const std::string& tag) {
        const auto reply = ScriptedReply::Of(200, bytes, "ETag: " + tag + "\r\n");
        Answer("HEAD", id, {reply.WithoutLast(bytes.size())});
        Answer("GET", id, {reply});
    }

    // Replaces whatever was still queued for this method and domain, under the lock that the
    // server's handler takes too.
    void Answer(const std::string& method, const std::string& id, std::vector<ScriptedReply> inTurn) {
        const std::lock_guard lock(mutex);
        replies[method + PathOf(id)] = std::move(inTurn);
    }

    // One start of the application.
    Task<> Start(CancellationToken token = {}) {
        downloader.emplace(client, Version{"1", "4", "2", "Staging"}, std::vector{FirstDomainId, SecondDomainId},
                           services);
        // Recording begins before the run does, so that the first statuses are not missed. The
        // pointer moves to the new list at each start.
        statuses = &Record(downloader->DownloadStatus());
        Task<> run = downloader->DownloadRequiredContentPackages(folder.Path(), token);
        // Stops short of the end of the start delay, so a test can still cancel within it.
        Advance(1.9s);
        return run;
    }

    ContentDownloaderStatus Run() {
        Await(Start(), 5ms);
        return statuses->back();
    }

    // Counts from the start of the test, not of the last run, so expected numbers add up. HEAD
    // requests are left out.
    auto Downloads() const { return std::ranges::count(server.Requests(), "GET", &ScriptedRequest::Method); }
    std::string Package(const std::string& id) const { return ContentOf(folder / (id + ".zip")); }

    TempFolder folder;
    // The mutex and the replies stand before the server because its handler uses them: members are
    // destroyed in reverse order, so both outlive it.
    std::mutex mutex;
    std::map<std::string, std::vector<ScriptedReply>> replies;
    ScriptedServer server{[this](const ScriptedRequest& request) {
        const std::lock_guard lock(mutex);
        auto& inTurn = replies.at(request.Method + request.Path);
        const ScriptedReply reply = inTurn.front();
        // The last reply stays and repeats. With two queued, the first request gets the first one
        // and all later requests the second.
        if (inTurn.size() > 1) inTurn.erase(inTurn.begin());
        return reply;
    }};
    ServiceSettings services{.ContentServiceUrl = server.Url(), .ContentToken = "token"};
    ValueStream<bool> isOnline{true};
    StreamingHttpClient client{isOnline, {}};
    std::optional<ContentDownloader> downloader;
    const std::vector<ContentDownloaderStatus>* statuses = nullptr;
};

TEST_F(ContentDownloaderTest, DownloadsOnlyWhatIsMissingChangedOrCutShort) {
    Run();
    EXPECT_THAT(*statuses, ElementsAre(None, CheckingUpdates, DownloadingUpdates, Done));
    EXPECT_EQ(downloader->DownloadProgress().Value(), 1);
    EXPECT_EQ(Package(SecondDomainId), "package " + SecondDomainId);

    Run();
    EXPECT_THAT(*statuses, ElementsAre(None, CheckingUpdates, Done));
    EXPECT_EQ(Downloads(), 2);

    Publish(FirstDomainId, "revised " + FirstDomainId, "v2");
    Run();
    EXPECT_EQ(Package(FirstDomainId), "revised " + FirstDomainId);
    EXPECT_EQ(Downloads(), 3);

    // Nothing changed on the server, but the local file now has four bytes, so one more GET is
    // due: 3 + 1 = 4.
    PutFile(folder / (SecondDomainId + ".zip"), "pack");
    Run();
    EXPECT_EQ(Package(SecondDomainId), "package " + SecondDomainId);
    EXPECT_EQ(Downloads(), 4);

    // With an unreadable record both packages are fetched again, 4 + 2 = 6, and the run still
    // succeeds.
    PutFile(folder / "content.json", "{broken");
    EXPECT_EQ(Run(), Done);
    EXPECT_EQ(Downloads(), 6);
}

TEST_F(ContentDownloaderTest, RemovesPackagesWithoutAMarkerButNoOtherFiles) {
    std::filesystem::remove(folder / (SecondDomainId + ".txt"));
    // Only the file with exactly the domain's name may go; a numbered copy and an unrelated
    // archive stay.
    for (const auto& name : {SecondDomainId, SecondDomainId + " (1)", std::string("holiday")})
        PutFile(folder / (name + ".zip"), "old");
    PutFile(folder / "33333333-3333-4333-8333-333333333333.txt", "");
    PutFile(folder / "notes.txt", "");

    EXPECT_EQ(Run(), Done);

    EXPECT_EQ(Package(SecondDomainId), "");
    EXPECT_EQ(Package(SecondDomainId + " (1)") + Package("holiday"), "oldold");
    EXPECT_EQ(log.Count("is unknown!"), 1);
}

TEST_F(ContentDownloaderTest, NothingIsTouchedWithoutTheServicesWordOnEveryPackage) {
    PutFile(folder / (FirstDomainId + ".zip"), "old");
    // One refused HEAD ends the run before any GET, so the outdated first package stays as it is.
    Answer("HEAD", SecondDomainId, {ScriptedReply::Of(403)});
    EXPECT_EQ(Run(), Failed);

    services.ContentServiceUrl.clear();
    EXPECT_EQ(Run(), Done);

    EXPECT_EQ(Package(FirstDomainId), "old");
    // Both requests belong to the first run; without a service address the second sends none.
    EXPECT_EQ(server.Requests().size(), 2);
}

TEST_F(ContentDownloaderTest, APackageThatFailsIsRemovedAndTheOthersAreKept) {
    // HEAD still describes the 44-byte package (8 + 36 characters), while GET now brings 22 bytes.
    Answer("GET", FirstDomainId, {ScriptedReply::Of(200, "shorter than announced")});

    EXPECT_EQ(Run(), Failed);

    EXPECT_TRUE(log.Contains("1/2 content packages downloaded."));
    EXPECT_FALSE(exists(folder / (FirstDomainId + ".zip")));
    EXPECT_THAT(ContentOf(folder / "content.json"),
                testing::AllOf(HasSubstr(SecondDomainId), Not(HasSubstr(FirstDomainId))));
}

TEST_F(ContentDownloaderTest, TheStatusShowsThatADownloadIsResuming) {
    const std::string package = "package " + FirstDomainId;
    // The first answer breaks off after 39 of 44 bytes; the next one continues from offset 39.
    Answer("GET", FirstDomainId,
           {ScriptedReply::Of(200, package).WithoutLast(5), ScriptedReply::RangeOf(package, package.size() - 5)});

    EXPECT_EQ(Run(), Done);

    EXPECT_THAT(*statuses, testing::Contains(ResumingDownload));
    EXPECT_EQ(Package(FirstDomainId), package);
}

TEST_F(ContentDownloaderTest, AFullStorageHoldsADownloadUnrecordedUntilThereIsRoom) {
    const SmallDisk disk(folder.Path(), 256 * 1024);
    PutFile(folder / (FirstDomainId + ".txt"), "");
    std::string large(100'000, ' ');
    std::ranges::generate(large, [random = std::minstd_rand()]() mutable { return static_cast<char>(random()); });
    Publish(FirstDomainId, large, "v1");
    // The ballast takes 204,800 of 262,144 bytes. At most 57,344 remain, too few for the package's
    // 100,000 until the ballast is removed.
    PutFile(folder / "ballast", std::string(200 * 1024, 'b'));

    Task<> run = Start();
    ASSERT_TRUE(RunUntil([&] { return log.Contains("Failed to save data"); }, 5ms));
    ASSERT_TRUE(RunUntil([&] { return statuses->back() == ResumingDownload; }, 5ms));
    EXPECT_LT(Package(FirstDomainId).size(), large.size());
    EXPECT_THAT(ContentOf(folder / "content.json"), Not(HasSubstr(FirstDomainId)));

    std::filesystem::remove(folder / "ballast");
    // The same run finishes once there is room; no new start is needed.
    Await(std::move(run), 5ms);
    EXPECT_EQ(statuses->back(), Done);
    // Compared inside EXPECT_TRUE so that a failure does not print 100,000 random bytes.
    EXPECT_TRUE(Package(FirstDomainId) == large);
    EXPECT_THAT(ContentOf(folder / "content.json"), HasSubstr(FirstDomainId));
}

TEST_F(ContentDownloaderTest, APackageIsOnTheDiskBeforeItsRecord) {
    // With one package left to fetch, the record's save cannot be on behalf of the other.
    std::filesystem::remove(folder / (SecondDomainId + ".txt"));
    const TracedSaves trace;
    EXPECT_EQ(Run(), Done);
    EXPECT_TRUE(trace.ReachesTheDiskBefore(folder / (FirstDomainId + ".zip"), folder / "content.json"));
}

TEST_F(ContentDownloaderTest, CancellingTheStartDelayIsNoFailure) {
    CancellationSource cancellation;
    auto run = Start(cancellation.Token());
    cancellation.Cancel();
    Await(std::move(run));
    // Neither Failed nor Done follows: the status stays where the cancellation found it.
    EXPECT_THAT(*statuses, ElementsAre(None, CheckingUpdates));
}

}  // namespace
}  // namespace corvane
