/*
 * Sends requests through each HTTP backend to scripted servers on local addresses, and checks both
 * the result that the caller gets and what the server recorded. The fixture takes the backend from
 * the test parameter, so its tests run once with Curl and once with Qt Network. The URL tests at
 * the end need no server.
 */
#include "platform/http/http.h"

#include <QCoreApplication>

#include "platform/http/scripted_server.h"
#include "platform/http/url.h"
#include "support/engine_fixture.h"
#include "support/files.h"
#include "support/traced_saves.h"

namespace corvane {
namespace {

using enum HttpRequestState;
using testing::ElementsAre;

class HttpTest : public EngineTest, public testing::WithParamInterface<HttpBackend> {
protected:
    // Overrides whatever backend the request names; a test that calls Http::Send directly has to
    // set the parameter's backend itself.
    HttpResult Send(HttpRequest request) {
        request.Backend = GetParam();
        return Await(Http::Send(std::move(request)), 0s);
    }

    // QCoreApplication keeps a reference to the argument count, so the count is declared first and
    // outlives it.
    int argumentCount = 0;
    QCoreApplication application{argumentCount, nullptr};
    TempFolder folder;
};

INSTANTIATE_TEST_SUITE_P(Backends, HttpTest, testing::Values(HttpBackend::Curl, HttpBackend::QtNetwork));

TEST_P(HttpTest, AResumedFileTakesOnlyWhatFits) {
    const std::string whole = "0123456789";
    // The file holds 4 of 10 bytes, so the request asks from offset 4. A 206 is appended only if
    // its Content-Range starts there, while a 200 replaces the file, even with nothing. "Only a
    // part" fails but keeps its two good bytes: 0123 becomes 012345.
    const struct {
        const char* Name;
        ScriptedReply Reply;
        bool Succeeds;
        std::string FileAfter;
    } cases[] = {
        {"the rest", ScriptedReply::RangeOf(whole, 4), true, whole},
        {"range ignored", ScriptedReply::Of(200, whole), true, whole},
        {"now empty", ScriptedReply::Of(200), true, ""},
        {"wrong offset", ScriptedReply::RangeOf(whole, 2), false, "0123"},
        {"no offset", ScriptedReply::Of(206, "456789"), false, "0123"},
        {"broken off", ScriptedReply::RangeOf(whole, 4).WithoutLast(6), false, "0123"},
        {"only a part", ScriptedReply::Of(206, "45", "Content-Range: bytes 4-5/10\r\n"), false, "012345"},
        {"no content", ScriptedReply::Of(204), false, "0123"},
        {"error page", ScriptedReply::Of(404, "Not here"), false, "0123"},
    };
    for (const auto& [name, reply, succeeds, fileAfter] : cases) {
        SCOPED_TRACE(name);
        PutFile(folder / "file", "0123");
        const ScriptedServer server({reply});
        EXPECT_EQ(Send({.Url = server.Url(), .TargetFile = folder / "file", .Resume = true}).IsSuccess(), succeeds);
        EXPECT_EQ(ContentOf(folder / "file"), fileAfter);
        EXPECT_EQ(server.Requests().at(0).Headers.at("Range"), "bytes=4-");
    }
}

TEST_P(HttpTest, AuthorizationFollowsARedirectionOnlyWithinItsHost) {
    // The stranger comes first because its port, known only once it listens, goes into the
    // service's second redirection.
    const ScriptedServer stranger({ScriptedReply::Of(200, "body")}, "127.0.0.2");
    const ScriptedServer service({ScriptedReply::Of(302, "moved", "Location: /second\r\nETag: old\r\n"),
                                  ScriptedReply::Of(302, "", "Location: " + stranger.Url("/third") + "\r\n")});

    const auto result = Send({.Url = service.Url("/first"), .Headers = {{"Authorization", "Bearer secret"}}});

    EXPECT_EQ(result.Body, "body");
    EXPECT_FALSE(result.Headers.contains("etag"));
    EXPECT_EQ(service.Requests().at(1).Headers.at("Authorization"), "Bearer secret");
    EXPECT_FALSE(stranger.Requests().at(0).Headers.contains("Authorization"));
}

TEST_P(HttpTest, FailuresAreToldApart) {
    PutFile(folder / "local", "private");
    const ScriptedServer large({ScriptedReply::Of(200, std::string(100'000, 'x'))});
    // Takes the request, sends no bytes and keeps the connection open, so the client sees neither
    // an answer nor an end.
    const ScriptedServer silent({ScriptedReply().ThenStall()});

    EXPECT_EQ(Send({.Url = "file://" + (folder / "local").string()}).State, Rejected);
    EXPECT_EQ(Send({.Url = large.Url(), .MaxBodyBytes = 1000}).State, Rejected);
    // /dev/full can be opened, but each write to it fails as on a full disk.
    EXPECT_EQ(Send({.Url = large.Url(), .TargetFile = "/dev/full"}).State, SaveFailed);
    EXPECT_EQ(Send({.Url = "http://127.0.0.1:1/"}).State, Error);
    EXPECT_THAT(Send({.Url = silent.Url(), .Timeout = 200ms}).State, testing::AnyOf(TimedOut, ConnectionTimedOut));
    // Goes past the fixture's Send to give Await 300ms instead of 0s; the request itself sets no
    // timeout here.
    EXPECT_EQ(Await(Http::Send({.Url = silent.Url(), .Backend = GetParam()}), 300ms).State, Stalled);
}

// So that the sync at the end, on which whoever records the download relies, waits only for the last few MiB.
TEST_P(HttpTest, TheDiskWritesADownloadWhileItArrives) {
    const std::string body(20 << 20, 'x');
    const ScriptedServer server({ScriptedReply::Of(200, body)});
    const TracedWriteback trace;

    EXPECT_TRUE(Send({.Url = server.Url(), .TargetFile = folder / "film.mp4"}).IsSuccess());

    // Of the 20 MiB, two pieces of 8 are written back on the way, up to 8 and up to 16, which
    // leaves 4 for the sync.
    EXPECT_THAT(trace.Calls(), ElementsAre("writeback film.mp4 0+8", "writeback film.mp4 8+8", "sync film.mp4"));
    EXPECT_EQ(ContentOf(folder / "film.mp4"), body);
}

// A device with an address of its own sends from it; Qt Network cannot choose, and is left to the system.
TEST_P(HttpTest, ARequestLeavesFromTheDevicesAddress) {
    const ScriptedServer server({ScriptedReply::Of(200)});
    const bool canChoose = GetParam() == HttpBackend::Curl;
    EXPECT_TRUE(Send({.Url = server.Url(), .LocalAddress = "127.0.0.7"}).IsSuccess());

    Http::SetLocalAddressSource([] { return std::optional<std::string>("127.0.0.8"); });
    EXPECT_TRUE(Send({.Url = server.Url()}).IsSuccess());
    // The source outlasts the requests made under it, so it is cleared for the third request and
    // for later tests.
    Http::SetLocalAddressSource({});

    EXPECT_TRUE(Send({.Url = server.Url()}).IsSuccess());
    EXPECT_THAT(server.Requests(),
                ElementsAre(testing::Field(&ScriptedRequest::Sender, canChoose ? "127.0.0.7" : "127.0.0.1"),
                            testing::Field(&ScriptedRequest::Sender, canChoose ? "127.0.0.8" : "127.0.0.1"),
                            testing::Field(&ScriptedRequest::Sender, "127.0.0.1")));
}

TEST(UrlTest, EveryFileNameSurvivesTheWayToTheHost) {
    for (const std::string name : {"intro film.mp4", "a+b%20c#?.mp4", "Präsentation.mp4", "Präsentation €.mp4"}) {
        EXPECT_THAT(Url::DecodePath(Url::EncodeSegment(name)), testing::Contains(name));
    }
    EXPECT_THAT(Url::DecodePath("%C3%A9"), ElementsAre("Ã©"));
    // A plus becomes a space, while a percent sign without two hex digits after it stays as
    // written.
    EXPECT_THAT(Url::DecodePath("a+b%2%zz%"), ElementsAre("a b%2%zz%"));
}

}  // namespace
}  // namespace corvane
