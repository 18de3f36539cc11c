/*
 * The metrics and the telemetry run here against a scripted hub that is reached over HTTP. The
 * constructor puts the hub's address and the keys into the settings before Start builds the
 * services from them. A launch first asks for a token, then sends the device's attributes, then
 * the stored sessions in batches, and Answer tells these requests apart by the end of their path.
 * Tests wait for a log line that marks the end of a run and then compare requests, accepted
 * durations, preferences and toasts.
 */
#include <atomic>

#include "core/device/device_info.h"
#include "core/preferences/preference_key_constants.h"
#include "core/preferences/tessel.h"
#include "diagnostics/metrics_fixture.h"
#include "platform/http/scripted_server.h"

namespace corvane {
namespace {

namespace Keys = PreferenceKeyConstants;
using testing::ElementsAre;
using testing::Field;

constexpr char Ready[] = "TelemetryService: Initialized successfully.";
constexpr char NotReady[] = "Failed to initialize telemetry.";
// The slash, the space and the letter beyond ASCII make the token unfit for a path until it is
// percent-encoded, and the additional field has to be ignored.
constexpr char Granted[] = R"({"status": "SUCCESS", "credentialsValue": "s3cr3t/t ö", "more": 1})";

class TelemetryTest : public MetricsTest {
protected:
    TelemetryTest() {
        settings.TelemetryDeviceKey = "s3cr3tkey";
        settings.TelemetryDeviceSecret = "s3cr3tsecret";
        // The hub is a member, so it is already listening when this body runs and can give its
        // address.
        settings.TelemetryUrl = hub.Url("/api/v1");
    }

    // The keys and the tokens of these tests share this beginning, so one search finds any of them
    // in the log.
    void TearDown() override {
        EXPECT_FALSE(log.Contains("s3cr3t"));
        MetricsTest::TearDown();
    }

    ScriptedReply Answer(const ScriptedRequest& request) {
        if (request.Path.ends_with("/provision")) return ScriptedReply::Of(200, Granted);
        if (request.Path.ends_with("/attributes")) return ScriptedReply::Of(200);
        // The decrement yields the old value: with 1 the first batch passes and the next is
        // refused, and so are later ones until a test sets the number again. The refusal repeats
        // the token, which would show up in TearDown if the body were logged as it is.
        if (batchesToAccept-- <= 0) return ScriptedReply::Of(503, "No room for s3cr3t/t ö");
        // The hub may answer on a thread other than the test's, hence the lock here and the copy
        // that Accepted returns.
        const std::lock_guard lock(mutex);
        for (const Json& session : Json::parse(request.Body))
            accepted.push_back(session["values"]["usageDurationSeconds"]);
        return ScriptedReply::Of(200);
    }

    std::vector<double> Accepted() {
        const std::lock_guard lock(mutex);
        return accepted;
    }

    // The count covers the whole log since the test began, so a second wait for the same text has
    // to ask for 2.
    bool AwaitLog(std::string_view text, int count = 1) {
        return RunUntil([&] { return log.Count(text) >= count; });
    }

    // As after a crash, which leaves no last session.
    void Restart() {
        // Without metrics, Launch sends no quitting signal.
        metrics.reset();
        Start();
    }

    std::mutex mutex;
    std::vector<double> accepted;
    std::atomic<int> batchesToAccept = 100;
    // Declared last and so destroyed first, while the mutex and the list that its handler uses
    // still exist.
    ScriptedServer hub{[this](const ScriptedRequest& request) { return Answer(request); }};
};

TEST_F(TelemetryTest, DescribesTheDeviceAndItsSessionsAndIsProvisionedAgainOnlyForAnotherId) {
    // With these words both domains come down to the single name "Brand" in the attributes.
    settings.TelemetryEditionWords = {"one", "two"};
    settings.TelemetryBrandWord = "Domain";
    settings.TelemetryBrandReplacement = "Brand";
    // The history holds local time and the hub is sent Unix milliseconds, so the same number has
    // to come back after both conversions.
    const DateTime when = DateTime::FromUnixMillis(1'700'000'000'000).ToLocalTime();
    // The middle line is dropped for its value, while the other two are both sent although they
    // share one time.
    Store(SessionLine(when, "120.00") + SessionLine(when, "nan") + SessionLine(when, "0.10"));
    Start();
    ASSERT_TRUE(AwaitLog(Ready));

    const auto requests = hub.Requests();
    ASSERT_EQ(requests.size(), 3u);
    const std::string id = DeviceInfo::Name() + "_" + DeviceInfo::UniqueId();
    EXPECT_EQ(requests[0].Body, R"({"deviceName":")" + id +
                                    R"(","provisionDeviceKey":"s3cr3tkey","provisionDeviceSecret":"s3cr3tsecret"})");
    EXPECT_EQ(requests[1].Path, "/api/v1/s3cr3t%2Ft%20%C3%B6/attributes");
    EXPECT_EQ(Json::parse(requests[1].Body), (Json{{"deviceId", id},
                                                   {"deviceName", DeviceInfo::Name()},
                                                   {"deviceType", "Handheld"},
                                                   {"deviceModel", DeviceInfo::Model()},
                                                   {"appVersion", context.QualifiedVersion()},
                                                   {"activeDomains", "Brand"}}));
    // Compared as text, unlike the attributes, to pin down how numbers are written: 120.00 becomes
    // 120, and 0.10 becomes 0.1.
    EXPECT_EQ(requests[2].Body, R"([{"ts":1700000000000,"values":{"usageDurationSeconds":120}},)"
                                R"({"ts":1700000000000,"values":{"usageDurationSeconds":0.1}}])");

    // The stored id no longer matches the device. The first launch made requests 0 to 2, so
    // request 3 opens the second one and must ask for a token anew.
    Tessel::SetString(Keys::TelemetryDeviceId, "another");
    Restart();
    ASSERT_TRUE(AwaitLog(Ready, 2));
    EXPECT_EQ(hub.Requests().at(3).Path, "/api/v1/provision");
}

TEST_F(TelemetryTest, ABacklogThatBreaksOffGoesOnAtTheNextLaunchAlsoWithinASecond) {
    std::string lines;
    for (int i = 1; i <= 201; ++i) {
        // Sessions lie a minute apart except the last two: 200 and 201 both fall on minute 200, so
        // a time alone cannot tell them apart.
        lines += SessionLine(DateTime(2025, 1, 1) + std::chrono::minutes(std::min(i, 200)), std::to_string(i));
    }
    Store(lines);
    batchesToAccept = 1;
    Start();
    ASSERT_TRUE(AwaitLog(NotReady));
    EXPECT_THAT(toasts.Shown, ElementsAre(Field(&RecordedToasts::Toast::Key, "Dialog/Telemetry/SendTelemetryError")));

    // The refusal took the number below zero, so it is set again for the one batch that is left.
    batchesToAccept = 1;
    Restart();
    ASSERT_TRUE(AwaitLog(Ready));
    // One of the 201 sessions arrives twice, which is the price for not losing session 201 behind
    // the equal time of 200.
    EXPECT_EQ(Accepted().size(), 202u);
    EXPECT_EQ(Accepted().back(), 201);
}

TEST_F(TelemetryTest, LiveSessionsCatchUpAfterAFailureAndTheStoredTimeNeverGoesBack) {
    Start();
    ASSERT_TRUE(AwaitLog(Ready));
    batchesToAccept = 0;
    for (const int failures : {1, 2}) {
        // The number serves as the session's duration and as the count of failures to wait for, so
        // each attempt has failed before the next session is added.
        metrics->AddMetric(MetricType::Session, "App", "session", std::to_string(failures));
        ASSERT_TRUE(AwaitLog("Failed to update device telemetry.", failures));
    }
    const DateTime latest = Clock::LocalNow();

    batchesToAccept = 100;
    // The next sessions are an hour older than those before them, yet they must be sent, and in
    // the order in which they were added.
    time.SetUtcNow(Clock::UtcNow() - 1h);
    for (const char* seconds : {"3", "4"}) metrics->AddMetric(MetricType::Session, "App", "session", seconds);
    ASSERT_TRUE(RunUntil([&] { return Accepted().size() == 4; }));
    EXPECT_THAT(Accepted(), ElementsAre(1, 2, 3, 4));
    // Had the stored time followed the clock back, the difference would be about an hour. A
    // missing entry fails as well, since the default lies far in the past.
    EXPECT_LT(latest - Tessel::GetDateTime(Keys::LastSessionTelemetryUpdateDateTime, {}), 1min);
    EXPECT_THAT(toasts.Shown, testing::IsEmpty());
}

TEST_F(TelemetryTest, ProvisioningThatBringsNoUsableTokenStoresAndRevealsNothing) {
    // In turn: no body, no token, a token with a line break that would start a header of its own,
    // a token that is no string, JSON that is cut off, a refusal, and a good body under an error
    // status.
    const std::pair<int, std::string> answers[] = {
        {200, ""},
        {200, R"({"status": "SUCCESS"})"},
        {200, R"({"status": "SUCCESS", "credentialsValue": "s3cr3t\r\nHost: elsewhere"})"},
        {200, R"({"status": "SUCCESS", "credentialsValue": ["s3cr3t"]})"},
        {200, R"({"status": "SUCCESS", "credentialsValue": "s3cr3t)"},
        {200, R"({"status": "NOT_FOUND", "errorMsg": "No key s3cr3tkey"})"},
        {500, Granted},
    };
    int failures = 0;
    for (const auto& [status, body] : answers) {
        // Each answer gets a hub of its own, and the single request shows that nothing is sent
        // after a failed provisioning.
        const ScriptedServer refusingHub({ScriptedReply::Of(status, body)});
        settings.TelemetryUrl = refusingHub.Url("/api/v1");
        Restart();
        ASSERT_TRUE(AwaitLog(NotReady, ++failures)) << body;
        EXPECT_EQ(refusingHub.Requests().size(), 1u) << body;
        // The joined text is empty only if both preferences are.
        EXPECT_EQ(Tessel::GetString(Keys::TelemetryDeviceId, "") + Tessel::GetString(Keys::TelemetryAccessToken, ""),
                  "");
    }
    EXPECT_TRUE(log.Contains("Provision device error. Status: NOT_FOUND Error: No key ***"));
    EXPECT_EQ(toasts.Shown.size(), std::size(answers));
}

TEST_F(TelemetryTest, ANewLoadCancelsTheRunThatIsStillWaiting) {
    // The first request for a token never gets its answer, so that run would wait on; the second
    // is granted.
    const ScriptedServer slowHub({ScriptedReply{}.ThenStall(), ScriptedReply::Of(200, Granted)});
    settings.TelemetryUrl = slowHub.Url("/api/v1");
    Start();
    ASSERT_TRUE(RunUntil([&] { return slowHub.Requests().size() == 1; }));

    actions.RequestSetDomains({"one"});
    Frames();
    AwaitLoad();
    ASSERT_TRUE(AwaitLog(Ready));
    // Being replaced is no failure, so the run ends with a log line and without a toast.
    EXPECT_EQ(log.Count("Initialization cancelled."), 1);
    EXPECT_THAT(toasts.Shown, testing::IsEmpty());
}

}  // namespace
}  // namespace corvane
