// One tablet with 8, 32 and 64 headset processes, each sending its pose: how soon a change reaches the last of them,
// what they cost the tablet's frame loop, and how long they take to fetch their content.
#include <fmt/format.h>

#include "apps/control/control_scene.h"
#include "apps/headset/headset_scene.h"
#include "net/wire/message_codec.h"
#include "platform/transport/transport_host.h"
#include "show/show.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane::Bench {
namespace {

constexpr int Changes = 300;
constexpr int BarePort = 7778;
constexpr double FrameMs = Engine::FramePeriod.count() * 1000;

using Processes = std::vector<std::unique_ptr<ChildProcess>>;

struct Figures {
    double LatencyMs = 0;
    double BareLatencyMs = 0;
    double FrameWorkMs = 0;
    double ColdStartSeconds = 0;
    double CurlSeconds = 0;
};

int PlayHeadset(const std::filesystem::path& device) {
    auto& probe = Probe::Of(device);
    return RunDevice(device, BuildHeadsetScene,
                     [&] { probe.Mark(static_cast<int>(OrinRedux::State().VehicleState.OriginRotationY)); });
}

// Nothing but the transport, polled at the same rate.
int PlayBarePeer(const std::filesystem::path& device) {
    auto& probe = Probe::Of(device);
    TransportHost host({});
    host.Connect({"127.0.0.1", BarePort});
    Engine().RunUntil([&] {
        while (const auto event = host.Poll()) {
            if (!event->Packet.empty()) probe.Mark(event->Packet[0] | event->Packet[1] << 8);
        }
        host.Flush();
        return false;
    });
    return 0;
}

class Fleet final {
public:
    explicit Fleet(int size) : size(size), show(size), tablet(show.Control()) {
        for (int number = 1; number <= size; ++number) probes.push_back(&Probe::Of(show.Headset(number)));
        tablet.Start(BuildControlScene);
        RunUntil("the tablet's content", [] {
            return OrinRedux::State().VehicleState.VehicleSpawningState == SpawnableAnimationState::Spawned;
        });
    }

    Figures Measure() {
        Figures figures;
        figures.CurlSeconds = SecondsOf([&] { FetchWithCurl(); });
        figures.BareLatencyMs = BareLatency();

        Processes headsets;
        figures.ColdStartSeconds = SecondsOf([&] {
            headsets = StartAll("--headset");
            RunUntil("the headsets' content", [&] { return AreHeadsetsReady(size); });
        });
        RunUntil("the headsets' poses",
                 [&] { return std::ssize(OrinRedux::State().HeadsetPosesState.HeadsetPoses) == size; });
        RunFor(Seconds(8));  // Until all have loaded their vehicle, and the tablet has preloaded its own.

        figures.FrameWorkMs = FrameWork();
        auto& actions = ServiceLocator::Get<IActionMap>();
        figures.LatencyMs =
            Latency([&](int marker) { actions.RequestSetVehicleOriginRotationY(static_cast<float>(marker)); });
        return figures;
    }

private:
    Processes StartAll(const std::string& role) const {
        Processes processes;
        for (int number = 1; number <= size; ++number) {
            processes.push_back(Show::Start(show.Headset(number), {Show::ThisProgram(), role, show.Headset(number)}));
        }
        return processes;
    }

    static void RunFor(Seconds duration) {
        RunUntil("time to pass", [end = Clock::RealTime() + duration] { return Clock::RealTime() >= end; });
    }

    void FetchWithCurl() const {
        std::vector<std::string> commandLine{"curl", "--silent", "--fail"};
        const auto hosted = show.Control() / "persistent/CorvaneAssets";
        for (const auto& file : std::filesystem::recursive_directory_iterator(hosted)) {
            const std::string name = file.path().lexically_relative(hosted);
            if (!file.is_regular_file() || name.find("apk") != name.npos) continue;
            commandLine.insert(commandLine.end(), {"--output", "/dev/null", "http://127.0.0.1:16187/" + name});
        }
        Processes curls;
        for (int number = 1; number <= size; ++number) curls.push_back(Show::Start(show.Headset(number), commandLine));
        RunUntil("curl", [&] { return std::ranges::none_of(curls, &ChildProcess::IsRunning); });
        if (!std::ranges::all_of(curls, [](auto& curl) { return curl->WaitForExit() == 0; }))
            throw std::runtime_error("curl failed");
    }

    // The 99th percentile of the time from a change, made just before a frame, until the last device has it.
    double Latency(const std::function<void(int)>& change) {
        std::vector<double> milliseconds;
        for (int count = 0; count < Changes; ++count) {
            const int marker = ++lastMarker;
            const double start = Clock::RealTime().count();
            change(marker);
            RunUntil("a change to arrive",
                     [&] { return std::ranges::all_of(probes, [&](auto* probe) { return probe->Marker == marker; }); });
            double last = 0;
            for (const auto* probe : probes) last = std::max<double>(last, probe->MarkedAt);
            milliseconds.push_back((last - start) * 1000);
        }
        return Percentile(milliseconds, 0.99);
    }

    double BareLatency() {
        TransportHost host({"127.0.0.1", BarePort});
        std::vector<ConnectionId> connections;
        const LifetimeSource polling;
        tablet.Engine().On(FramePhase::Flush).Subscribe(polling.Get(), [&] {
            while (const auto event = host.Poll()) {
                if (event->Kind == TransportEvent::Type::Connected) connections.push_back(event->Connection);
            }
            host.Flush();
        });
        const auto peers = StartAll("--bare");
        RunUntil("the bare peers", [&] { return std::ssize(connections) == size; });

        std::vector<std::uint8_t> packet(
            EncodeMessage(VehicleStateUpdateMsg{{}, OrinRedux::State().VehicleState}).size());
        return Latency([&](int marker) {
            packet[0] = static_cast<std::uint8_t>(marker);
            packet[1] = static_cast<std::uint8_t>(marker >> 8);
            for (const auto connection : connections) host.Send(connection, packet);
        });
    }

    // In processor time, which the headsets that share this machine cannot add to.
    double FrameWork() {
        const auto spent = [] {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
        };
        const auto [before, firstFrame] = std::pair(spent(), Clock::FrameCount());
        RunFor(Seconds(5));
        return (spent() - before) / static_cast<double>(Clock::FrameCount() - firstFrame);
    }

    int size;
    Show show;
    Application tablet;
    std::vector<Probe*> probes;
    int lastMarker = 0;
};

int Run() {
    EngineLog::SetConsoleOutput(false);
    Report report;
    std::map<int, Figures> results;
    for (const int size : {8, 32, 64}) {
        const auto& figures = results[size] = Fleet(size).Measure();
        fmt::print(
            "{} headsets\n  request to last store, p99  {:.1f} ms   (bare broadcast {:.1f} ms)\n"
            "  tablet's frame loop         {:.2f} ms\n  cold start                  {:.1f} s   (curl {:.1f} s)\n",
            size, figures.LatencyMs, figures.BareLatencyMs, figures.FrameWorkMs, figures.ColdStartSeconds,
            figures.CurlSeconds);
        report.Below("  latency above the bare broadcast, ms", figures.LatencyMs - figures.BareLatencyMs, FrameMs);
    }
    report.Below("frame loop at 64 headsets, ms", results[64].FrameWorkMs, FrameMs / 4);
    report.Below("frame loop at 64 headsets, times that at 8", results[64].FrameWorkMs / results[8].FrameWorkMs, 10);
    return report.ExitStatus();
}

}  // namespace
}  // namespace corvane::Bench

int main(int argc, char** argv) {
    using namespace corvane::Bench;
    if (argc != 3) return Run();
    return std::string_view(argv[1]) == "--bare" ? PlayBarePeer(argv[2]) : PlayHeadset(argv[2]);
}
