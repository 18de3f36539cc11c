// Loads and aggregates a hundred thousand stored metrics and then a million, while the frame loop runs.
#include <fmt/format.h>

#include <fstream>

#include "content/domains/content_manager.h"
#include "content/http/streaming_http_client.h"
#include "core/context/corvane_application_context.h"
#include "diagnostics/metrics/app_metrics.h"
#include "diagnostics/telemetry/vadedod_iot_hub_client.h"
#include "engine/engine.h"
#include "engine/log/engine_log.h"
#include "engine/scene/scene.h"
#include "platform/device/simulator/simulated_device.h"
#include "state/orin_redux.h"
#include "state/server_action_map.h"
#include "support/bench.h"

using namespace corvane;

namespace {

constexpr int Vehicles = 20;
constexpr int Colors = 20;
constexpr int EntriesPerFile = 1000;
constexpr int Rounds = 3;

struct Load {
    double Seconds = 0;
    int Frames = 0;
    double LongestFrame = 0;
};

std::shared_ptr<const DomainSettings> MakeDomain() {
    DomainDefinition domain{.DomainId = "domain", .DisplayName = "Domain"};
    for (int number = 0; number < Vehicles; ++number) {
        VehicleSettings vehicle{.VehicleId = fmt::format("vehicle-{}", number),
                                .AvailableModelVariants = {{"comfort"}}};
        for (int color = 0; color < Colors; ++color) {
            vehicle.VehicleExteriorMaterials.push_back(
                {.ColorId = fmt::format("color-{}", color), .MaterialSettingsList = {{}}});
        }
        domain.AvailableVehicles.push_back(std::make_shared<VehicleSettings>(std::move(vehicle)));
    }
    return std::make_shared<DomainSettings>(std::move(domain));
}

// Spread over the last year: a quarter sessions, a quarter vehicles, and the rest colours.
void WriteHistory(int entries) {
    const auto folder = AppMetrics::MetricsDirectoryPath();
    remove_all(folder);
    create_directories(folder);
    const DateTime now = Clock::LocalNow();
    std::ofstream file;
    for (int i = 0; i < entries; ++i) {
        if (i % EntriesPerFile == 0) file = std::ofstream(folder / fmt::format("App_Metrics_{}.dat", i));
        const std::string vehicle = fmt::format("vehicle-{}", i / 4 % Vehicles);
        const std::string event = i % 4 == 0 ? fmt::format("Session;session;{}.25", i % 900)
                                  : i % 4 == 1
                                      ? fmt::format("VehicleModel;{}; ", vehicle)
                                      : fmt::format("VehicleColor;{}/comfort;color-{}", vehicle, i / 7 % Colors);
        const DateTime time = now - TimeSpan(std::chrono::days(365)) / entries * (entries - i);
        file << time.ToString(MetricsStringSerializer::DateTimeFormat) << ';' << event << '\n';
    }
}

Load MeasureLoad() {
    Engine engine;
    engine.Scene().Root().CreateChild("Store").AddComponent<OrinRedux>();
    ServerActionMap actions;
    ContentManager content({MakeDomain()});
    const ServiceSettings noHub;
    const ValueStream<bool> isOnline;
    StreamingHttpClient http(isOnline, {});
    VadedodIotHubClient hub(http, noHub);
    const CorvaneApplicationContext context{Version()};
    TelemetryService telemetry(content, context, hub, noHub);
    AppMetrics metrics(actions, content, telemetry);
    actions.RequestSetDomains({"domain"});
    engine.RunFrame();
    const Seconds loadBegins = Clock::FrameTime() + AppMetrics::LoadDelay;
    engine.RunUntil([&] { return Clock::FrameTime() >= loadBegins; });

    Load load;
    const Seconds start = Clock::RealTime();
    const auto firstFrame = Clock::FrameCount();
    Seconds previous = start;
    engine.RunUntil([&] {
        const Seconds now = Clock::RealTime();
        load.LongestFrame = std::max(load.LongestFrame, (now - std::exchange(previous, now)).count());
        return OrinRedux::State().MetricsState.Initialized;
    });
    load.Seconds = (Clock::RealTime() - start).count();
    load.Frames = static_cast<int>(Clock::FrameCount() - firstFrame);
    return load;
}

Load FastestLoad(int entries) {
    WriteHistory(entries);
    Load best = MeasureLoad();
    for (int round = 1; round < Rounds; ++round) best = std::ranges::min(best, MeasureLoad(), {}, &Load::Seconds);
    fmt::print("{} entries: {:.3f} s\n", entries, best.Seconds);
    return best;
}

}  // namespace

int main() try {
    EngineLog::SetConsoleOutput(false);
    const Bench::DeviceFolder folder;
    SimulatedDevice device(folder.Path());
    const Load small = FastestLoad(100'000);
    const Load large = FastestLoad(1'000'000);

    Bench::Report report;
    report.Below("a million entries, in times a hundred thousand", large.Seconds / small.Seconds, 12);
    report.AtLeast("frames a second meanwhile", large.Frames / large.Seconds, 57);
    report.Below("longest frame meanwhile (ms)", large.LongestFrame * 1000, 34);
    return report.ExitStatus();
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
