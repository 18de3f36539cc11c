/*
 * Runs two HTTP clients through one shared set of tests against a scripted local server, then
 * checks the connectivity watcher the same way. A request made with Call reports its progress into
 * statuses, while the tests move the clock by hand to reach stalls, retries and timeouts. The
 * server hands out its replies in order, so the position of a reply in the script decides which
 * attempt receives it.
 */
#include <QCoreApplication>

#include "content/http/internet_connectivity_watcher.h"
#include "content/http/streaming_http_client.h"
#include "content/http/web_request_http_client.h"
#include "platform/device/test_device.h"
#include "platform/http/scripted_server.h"
#include "state/show_fixture.h"

namespace corvane {
namespace {

using enum HttpRequestStatus;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr char NobodyListens[] = "http://127.0.0.1:1";

struct Greeting {
    std::string Text;

    void Read(JsonFields& fields) { fields.Required("text", Text); }
};

template <class Client>
class HttpClientTest : public EngineTest {
protected:
    // A zero retry timeout does not forbid retries: the stalled download and the dropped
    // connections below both use it and still recover.
    HttpCall Call(std::string url, int retryTimeoutSeconds = 0) {
        return {.Url = std::move(url),
                .AuthorizationHeader = "Bearer bearer-token",
                .Secret = "path-token",
                .OnRequestStatus = [this](HttpRequestStatus status) { statuses.push_back(status); },
                .RetryTimeoutSeconds = retryTimeoutSeconds};
    }

    // Needs at least one status already recorded, since back() on an empty vector is undefined. It
    // returns at once if the last status is still an earlier Resuming.
    bool RunUntilResuming() {
        return RunUntil([this] { return statuses.back() == Resuming; }, 0s);
    }

    // QCoreApplication keeps a reference to this count, so it must be declared first and outlive
    // the application. The client comes last and is therefore destroyed first, while the statuses
    // and isOnline it was given still exist.
    int argumentCount = 0;
    QCoreApplication application{argumentCount, nullptr};
    TempFolder folder;
    ValueStream<bool> isOnline{true};
    std::vector<HttpRequestStatus> statuses;
    Client client{isOnline, {}};
};

using Clients = testing::Types<StreamingHttpClient, WebRequestHttpClient>;
// Each TYPED_TEST runs once per client type. The base class depends on that type, which is why
// members are reached through this->.
TYPED_TEST_SUITE(HttpClientTest, Clients);

TYPED_TEST(HttpClientTest, PostsAndDecodesJson) {
    // One reply per post: valid JSON, then an empty body, which gives a response without Data,
    // then HTML, which throws.
    const ScriptedServer server({ScriptedReply::Of(200, R"({"text": "hello"})", "X-Tag: a\r\n"), ScriptedReply::Of(200),
                                 ScriptedReply::Of(200, "<html>")});
    const auto post = [&] {
        return this->Await(this->client.template PostAsync<Greeting>(this->Call(server.Url()), {{"b", 1}, {"a", 2}}));
    };

    const auto response = post();
    EXPECT_EQ(response.Data->Text, "hello");
    EXPECT_EQ(response.Headers.at("x-tag"), "a");
    const auto request = server.Requests().at(0);
    // The body keeps the order in which the fields were given, b before a, rather than sorting
    // them.
    EXPECT_EQ(request.Body, R"({"b":1,"a":2})");
    EXPECT_EQ(request.Headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.Headers.at("Authorization"), "Bearer bearer-token");

    EXPECT_FALSE(post().Data);
    EXPECT_THAT(post, ThrowsMessage<HttpRequestException>(HasSubstr("Failed to deserialize response.")));
}

TYPED_TEST(HttpClientTest, AStalledDownloadResumesWhetherOrNotTheServerHonoursTheRange) {
    const std::string whole = "0123456789";
    for (const auto& secondReply : {ScriptedReply::RangeOf(whole, 4), ScriptedReply::Of(200, whole)}) {
        // The first reply breaks off after 4 of 10 bytes, so the retry asks for "bytes=4-". The
        // second reply either holds the remaining 6 bytes or ignores the range and sends all 10;
        // appending the latter would corrupt the file.
        const ScriptedServer server({ScriptedReply::RangeOf(whole, 0).WithoutLast(6).ThenStall(), secondReply});
        const TempFolder target;
        std::vector<std::int64_t> deltas;
        this->statuses.clear();
        auto download = this->client.DownloadAsync(this->Call(server.Url()), target / "file",
                                                   [&](std::int64_t bytes) { deltas.push_back(bytes); });
        ASSERT_TRUE(this->RunUntil([&] { return !deltas.empty(); }, 0s));

        // At 9.9 s the stall has not yet been acted on; by 13.4 s the client has given up on the
        // connection and asked again.
        this->Advance(9.9s);
        EXPECT_THAT(this->statuses, ElementsAre(Queued, Running));
        this->Advance(3.5s);
        this->Await(std::move(download), 0s);

        EXPECT_THAT(this->statuses, ElementsAre(Queued, Running, Resuming, Running));
        EXPECT_EQ(server.Requests().at(1).Headers.at("Range"), "bytes=4-");
        EXPECT_EQ(ContentOf(target / "file"), whole);
        EXPECT_THAT(deltas, ElementsAre(4, secondReply.Bytes.ends_with(whole) ? 10 : 6));
    }
}

TYPED_TEST(HttpClientTest, OfflineItWaitsForTheInternetUntilTheRetryTimeout) {
    this->isOnline.Set(false);
    auto request = this->client.HeadAsync(this->Call(NobodyListens, 20));
    ASSERT_TRUE(this->RunUntilResuming());
    this->Advance(19s);
    EXPECT_THAT(this->statuses, ElementsAre(Queued, Running, Resuming));

    this->isOnline.Set(true);
    // Lets the retry begin, so that Running is the last status and RunUntilResuming waits for a
    // new Resuming. Those two make five.
    this->Frames();
    this->isOnline.Set(false);
    ASSERT_TRUE(this->RunUntilResuming());
    EXPECT_EQ(this->statuses.size(), 5);
    // The timeout starts over when the internet returns: by now 38 s have passed in all, yet the
    // 20 s limit is only exceeded at 20.1 s after the second loss.
    this->Advance(19s);
    EXPECT_FALSE(request.IsDone());
    this->Advance(1.1s);
    EXPECT_THROW(request.Result(), OperationCancelled);
}

TYPED_TEST(HttpClientTest, SecretsReachNeitherTheLogNorAnError) {
    // The 401 comes fifth, so it is reached only after the four earlier replies were retried and
    // logged. Its body repeats both tokens, which share the ending "-token", so one search finds
    // either.
    const ScriptedServer server({ScriptedReply(), ScriptedReply(), ScriptedReply(), ScriptedReply(),
                                 ScriptedReply::Of(401, "Neither bearer-token nor path-token is known")});

    const auto get = [&] {
        this->Await(this->client.template GetAsync<Greeting>(this->Call(server.Url("/path-token/attributes"))), 20ms);
    };

    EXPECT_THAT(get, ThrowsMessage<HttpRequestException>(
                         AllOf(HasSubstr("code: 401"), HasSubstr("/***/attributes"), Not(HasSubstr("-token")))));
    EXPECT_TRUE(this->log.Contains("Connection error occurred. Retrying in 3 if"));
    EXPECT_FALSE(this->log.Contains("-token"));
}

using InternetConnectivityWatcherTest = ShowTest;

TEST_F(InternetConnectivityWatcherTest, PublishesOnlyChangesAndAsksNobodyWithoutANetwork) {
    TestDevice device;
    const ScriptedServer server(
        {ScriptedReply::Of(204), ScriptedReply::Of(204), ScriptedReply::Of(404), ScriptedReply::Of(204)});
    device->Network().Wifi = false;
    const InternetConnectivityWatcher watcher(server.Url(), {});
    const auto& values = Record(watcher.IsConnected());
    Advance(11s);
    EXPECT_TRUE(server.Requests().empty());

    device->Network().Wifi = true;
    ASSERT_TRUE(RunUntil([&] { return values.size() == 4; }, 100ms));
    // The second 204 repeats the first and publishes nothing, so four requests give three changes
    // after the starting false.
    EXPECT_THAT(values, ElementsAre(false, true, false, true));
    EXPECT_EQ(server.Requests().size(), 4);
    EXPECT_EQ(server.Requests().at(0).Method + server.Requests().at(0).Path, "HEAD/generate_204");
}

}  // namespace
}  // namespace corvane
