// The tablet's metrics and telemetry as the application puts them together, with two domains and without a hub.
#pragma once

#include "content/domains/content_manager.h"
#include "content/http/streaming_http_client.h"
#include "core/context/corvane_application_context.h"
#include "diagnostics/metrics/app_metrics.h"
#include "diagnostics/telemetry/vadedod_iot_hub_client.h"
#include "platform/device/test_device.h"
#include "state/orin_redux.h"
#include "state/show_fixture.h"

namespace corvane {

// The three optional members are built from the ones above them and from each other, so Launch can
// replace them within one test. Members are destroyed in reverse order, which takes down the
// metrics before the telemetry and the telemetry before its client.
class MetricsTest : public ShowTest {
protected:
    // Its rims are counted.
    static VehicleSettings Coupe() {
        VehicleSettings coupe = MakeVehicle("coupe");
        for (auto& trigger : coupe.AvailableTriggers) {
            trigger.IconIndex = 4;
            trigger.GroupIndex = 24;
        }
        return coupe;
    }

    static VehicleSettings Van() {
        VehicleSettings van = MakeVehicle("van");
        // Leaves the metrics a vehicle without a single model variant to cope with.
        van.AvailableModelVariants.clear();
        return van;
    }

    // Ends an earlier run first. The history has yet to be loaded when this returns.
    void Launch() {
        // The signal has to come while the old metrics still exist, or the earlier run could not
        // end its session. A test that resets the metrics beforehand skips it.
        if (metrics) device->Application().Quitting.Emit();
        metrics.reset();
        telemetry.reset();
        hubClient.emplace(http, settings);
        telemetry.emplace(content, context, *hubClient, settings);
        metrics.emplace(actions, content, *telemetry);
        device->Application().PauseChanged.Emit(false);
        // The metrics are in place before the domains are chosen, because a change of domains sets
        // off a load.
        actions.RequestSetDomains({"one", "two"});
        Frames();
    }

    // A failed assertion here leaves only this method, and the calling test runs on.
    void AwaitLoad() {
        Advance(AppMetrics::LoadDelay);
        ASSERT_TRUE(RunUntil([] { return State().MetricsState.Initialized; }, 0ms));
    }

    void Start() {
        Launch();
        AwaitLoad();
    }

    // Call it before Start, as the lines are read during the load.
    void Store(const std::string& lines) { PutFile(AppMetrics::MetricsDirectoryPath() / "App_Metrics_old.dat", lines); }

    // The value is text, so that a test can also store one that is no number, such as "nan".
    static std::string SessionLine(DateTime time, const std::string& value) {
        return time.ToString(MetricsStringSerializer::DateTimeFormat) + ";Session;session;" + value + "\n";
    }

    TestDevice device;
    ServiceSettings settings;
    CorvaneApplicationContext context{Version()};
    ContentManager content{{MakeDomain("one", {Coupe(), Van()}), MakeDomain("two", {MakeVehicle("other")})}};
    ValueStream<bool> isOnline{true};
    StreamingHttpClient http{isOnline, {}};
    std::optional<VadedodIotHubClient> hubClient;
    std::optional<TelemetryService> telemetry;
    std::optional<AppMetrics> metrics;
};

}  // namespace corvane
