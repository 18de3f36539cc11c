// One tablet with 8, 32 and 64 headset processes, each sending its pose: how soon a change reaches the last of them,
// what they cost the tablet's frame loop, and how long they take to fetch their content. All devices share this
// machine's one disk, so the cold start is also measured with each headset's storage on a file system of its own in
// memory: the one figure is the network's and the disk's, the other the network's alone.
#include <fmt/format.h>
#include <sched.h>
#include <sys/mount.h>

#include "apps/control/control_scene.h"
#include "apps/headset/headset_scene.h"
#include "net/wire/message_codec.h"
#include "platform/transport/transport_host.h"
#include "show/show.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane::Bench {
namespace {

// With 300 samples the 99th percentile leaves about three above it, so one odd frame does not
// decide the figure.
constexpr int Changes = 300;
// BareLatency listens here and PlayBarePeer connects to it from another process, so both have to
// use this one constant.
constexpr int BarePort = 7778;
constexpr double FrameMs = Engine::FramePeriod.count() * 1000;

using Processes = std::vector<std::unique_ptr<ChildProcess>>;

// Filled in two steps: Measure sets all but InMemoryColdStartSeconds, which Run adds from a second
// fleet whose headsets keep their storage in memory.
struct Figures {
    double LatencyMs = 0;
    double BareLatencyMs = 0;
    double FrameWorkMs = 0;
    double ColdStartSeconds = 0;
    double InMemoryColdStartSeconds = 0;
    double CurlSeconds = 0;
    double DurableCurlSeconds = 0;
};

enum class Storage { SharedDisk, InMemory };
enum class Fetched { IntoNothing, IntoSyncedFiles };

// The marker travels as the vehicle's Y rotation, so it is read back from the headset's own store,
// at the end of the real path. The cast loses nothing, as a float holds whole numbers exactly up
// to 2^24 and markers stay in the hundreds.
int PlayHeadset(const std::filesystem::path& device) {
    auto& probe = Probe::Of(device);
    return RunDevice(device, BuildHeadsetScene,
                     [&] { probe.Mark(static_cast<int>(OrinRedux::State().VehicleState.OriginRotationY)); });
}

// Nothing but the transport, polled at the same rate.
int PlayBarePeer(const std::filesystem::path& device) {
    // Keyed by the device's folder. The tablet looks the probe up under the same path, so StartAll
    // has to pass the very folder that Fleet's constructor used.
    auto& probe = Probe::Of(device);
    TransportHost host({});
    host.Connect({"127.0.0.1", BarePort});
    Engine().RunUntil([&] {
        while (const auto event = host.Poll()) {
            // Low byte first, as BareLatency writes it: marker 300 arrives as 0x2C, 0x01 and gives
            // 44 + 256. Events without a payload, such as a connection, carry no marker.
            if (!event->Packet.empty()) probe.Mark(event->Packet[0] | event->Packet[1] << 8);
        }
        host.Flush();
        // This condition is never met, so the peer does not end by itself and lives as long as the
        // process is left running.
        return false;
    });
    return 0;
}

// One tablet that runs in this process and the folders and probes of its headsets, numbered from
// 1. The headset processes belong to whoever calls StartAll, so that they last exactly as long as
// a measurement needs them.
class Fleet final {
public:
    explicit Fleet(int size, Storage storage = Storage::SharedDisk) : size(size), show(size), tablet(show.Control()) {
        for (int number = 1; number <= size; ++number) {
            // Has to happen before a headset runs, since a process with files open in the folder
            // would keep using the old ones.
            if (storage == Storage::InMemory) MoveIntoMemory(show.Headset(number) / "persistent");
            probes.push_back(&Probe::Of(show.Headset(number)));
        }
        // Waiting here keeps the tablet's own loading out of the measurements that follow.
        tablet.Start(BuildControlScene);
        RunUntil("the tablet's content", [] {
            return OrinRedux::State().VehicleState.VehicleSpawningState == SpawnableAnimationState::Spawned;
        });
    }

    Fleet(const Fleet&) = delete;
    ~Fleet() {
        // A plain unmount fails while anything still has a file open there; a detached one
        // succeeds and finishes when the last user has gone. This body runs before `show` is
        // destroyed.
        for (const auto& storage : inMemory) ::umount2(storage.c_str(), MNT_DETACH);
    }

    // The order matters. The curls and bare peers run before any headset is started, so they do
    // not compete with headsets for the machine. The bare peers and the headsets also mark the
    // same probes, so they must not run together.
    Figures Measure() {
        Figures figures;
        figures.CurlSeconds = SecondsOf([&] { FetchWithCurl(Fetched::IntoNothing); });
        figures.DurableCurlSeconds = SecondsOf([&] { FetchWithCurl(Fetched::IntoSyncedFiles); });
        figures.BareLatencyMs = BareLatency();

        // Kept in this scope because the poses, the frame work and the latency below all need the
        // headsets alive.
        Processes headsets;
        figures.ColdStartSeconds = ColdStart(headsets);
        RunUntil("the headsets' poses",
                 [&] { return std::ssize(OrinRedux::State().HeadsetPosesState.HeadsetPoses) == size; });
        RunFor(Seconds(8));  // Until all have loaded their vehicle, and the tablet has preloaded its own.

        figures.FrameWorkMs = FrameWork();
        auto& actions = ServiceLocator::Get<IActionMap>();
        figures.LatencyMs =
            Latency([&](int marker) { actions.RequestSetVehicleOriginRotationY(static_cast<float>(marker)); });
        return figures;
    }

    // The processes go out through the parameter, so they outlive the timing. The time includes
    // starting them, and ends when all headsets are ready, not the first.
    double ColdStart(Processes& headsets) const {
        return SecondsOf([&] {
            headsets = StartAll("--headset");
            RunUntil("the headsets' content", [&] { return AreHeadsetsReady(size); });
        });
    }

private:
    // With what was laid out in it.
    void MoveIntoMemory(const std::filesystem::path& storage) {
        // `+=` appends without a separator, so "persistent" becomes its sibling "persistent.laid".
        // The contents have to step aside because a mount hides whatever lies in the folder
        // beneath it.
        const auto laid = std::filesystem::path(storage) += ".laid";
        std::filesystem::rename(storage, laid);
        std::filesystem::create_directory(storage);
        if (::mount("tmpfs", storage.c_str(), "tmpfs", 0, "mode=700") != 0)
            throw std::system_error(errno, std::generic_category(), "Cannot mount a file system in memory");
        inMemory.push_back(storage);
        std::filesystem::copy(laid, storage, std::filesystem::copy_options::recursive);
        std::filesystem::remove_all(laid);
    }

    // Starts this same program again with a role and a folder. That makes argc 3, by which main
    // tells a child from the bench itself.
    Processes StartAll(const std::string& role) const {
        Processes processes;
        for (int number = 1; number <= size; ++number) {
            processes.push_back(Show::Start(show.Headset(number), {Show::ThisProgram(), role, show.Headset(number)}));
        }
        return processes;
    }

    static void RunFor(Seconds duration) {
        // The end is computed once, when the lambda is made. Computed inside its body it would
        // move along with the clock and never be reached.
        RunUntil("time to pass", [end = Clock::RealTime() + duration] { return Clock::RealTime() >= end; });
    }

    // Every headset fetches what the tablet hosts: into nothing, or into files of its own that it then syncs, as the
    // headsets do with theirs.
    void FetchWithCurl(Fetched fetched) const {
        std::vector<std::string> names;
        const auto hosted = show.Control() / "persistent/CorvaneAssets";
        for (const auto& file : std::filesystem::recursive_directory_iterator(hosted)) {
            // Relative to the hosted folder, so the same text serves as the path in the URL and
            // below the headset's own folder.
            const std::string name = file.path().lexically_relative(hosted);
            if (file.is_regular_file() && name.find("apk") == name.npos) names.push_back(name);
        }
        Processes curls;
        for (int number = 1; number <= size; ++number) {
            const auto folder = show.Headset(number) / "curl";
            std::string fetch = "curl --silent --fail --create-dirs", sync = "sync --data";
            for (const std::string& name : names) {
                const std::string output = fetched == Fetched::IntoNothing ? "/dev/null" : (folder / name).string();
                fetch += fmt::format(" --output '{}' 'http://127.0.0.1:16187/{}'", output, name);
                sync += fmt::format(" '{}'", output);
            }
            // The sync follows only a successful fetch, and as part of the same script its time
            // counts towards the fetch.
            const std::string script = fetched == Fetched::IntoNothing ? fetch : fetch + " && " + sync;
            curls.push_back(Show::Start(show.Headset(number), {"sh", "-c", script}));
        }
        RunUntil("curl", [&] { return std::ranges::none_of(curls, &ChildProcess::IsRunning); });
        // All have ended by now, so this only collects their exit codes.
        if (!std::ranges::all_of(curls, [](auto& curl) { return curl->WaitForExit() == 0; }))
            throw std::runtime_error("curl failed");
        // Gives the next fetch an empty start. After a fetch into nothing there is no such folder,
        // which remove_all accepts.
        for (int number = 1; number <= size; ++number) std::filesystem::remove_all(show.Headset(number) / "curl");
    }

    // The 99th percentile of the time from a change, made just before a frame, until the last device has it.
    double Latency(const std::function<void(int)>& change) {
        std::vector<double> milliseconds;
        for (int count = 0; count < Changes; ++count) {
            // Counts on across calls, so no probe can hold a coming marker already: the bare run
            // uses 1 to 300 and the headsets then get 301 to 600. Both fit the two bytes of the
            // bare packet.
            const int marker = ++lastMarker;
            const double start = Clock::RealTime().count();
            change(marker);
            // The next change waits until every device has this one, so there is only ever one
            // under way.
            RunUntil("a change to arrive",
                     [&] { return std::ranges::all_of(probes, [&](auto* probe) { return probe->Marker == marker; }); });
            double last = 0;
            // The slowest device decides. With a start at 2.000 s and marks at 2.010 s and 2.018 s
            // the sample is 18 ms.
            for (const auto* probe : probes) last = std::max<double>(last, probe->MarkedAt);
            milliseconds.push_back((last - start) * 1000);
        }
        return Percentile(milliseconds, 0.99);
    }

    double BareLatency() {
        TransportHost host({"127.0.0.1", BarePort});
        std::vector<ConnectionId> connections;
        // Bounds the subscription below. It is declared after the host and the list that the
        // callback uses, so it goes before they do.
        const LifetimeSource polling;
        // Tied to the tablet's frame, so what Latency sends before a frame leaves in that frame's
        // flush phase.
        tablet.Engine().On(FramePhase::Flush).Subscribe(polling.Get(), [&] {
            while (const auto event = host.Poll()) {
                if (event->Kind == TransportEvent::Type::Connected) connections.push_back(event->Connection);
            }
            host.Flush();
        });
        const auto peers = StartAll("--bare");
        RunUntil("the bare peers", [&] { return std::ssize(connections) == size; });

        // As large as the message that carries a real change, so both latencies are for the same
        // number of bytes. Only the first two bytes are used, for the marker.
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
        // The clock counts the calling thread alone, so this has to run on the thread that runs
        // the tablet's frames.
        const auto spent = [] {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
        };
        const auto [before, firstFrame] = std::pair(spent(), Clock::FrameCount());
        RunFor(Seconds(5));
        // An average over the frames that really ran: 600 ms spent in 300 frames gives 2 ms.
        return (spent() - before) / static_cast<double>(Clock::FrameCount() - firstFrame);
    }

    // Order matters here: `show` is built from the size and `tablet` from `show`, so the tablet is
    // also destroyed before the folders it uses.
    int size;
    Show show;
    Application tablet;
    std::vector<Probe*> probes;
    int lastMarker = 0;
    std::vector<std::filesystem::path> inMemory;
};

int Run() {
    EngineLog::SetConsoleOutput(false);
    Report report;
    std::map<int, Figures> results;
    for (const int size : {8, 32, 64}) {
        // The fleet is a temporary that is gone at the end of this statement, before the one in
        // memory is built. The reference stays valid as the map grows.
        auto& figures = results[size] = Fleet(size).Measure();
        {
            Fleet inMemory(size, Storage::InMemory);
            // Declared after the fleet, so the processes are released before the fleet unmounts
            // their storage.
            Processes headsets;
            figures.InMemoryColdStartSeconds = inMemory.ColdStart(headsets);
        }
        fmt::print(
            "{} headsets\n  request to last store, p99  {:.1f} ms   (bare broadcast {:.1f} ms)\n"
            "  tablet's frame loop         {:.2f} ms\n"
            "  cold start, one shared disk {:.1f} s   (curl into files, synced: {:.1f} s)\n"
            "  cold start, in memory       {:.1f} s   (curl into nothing: {:.1f} s)\n",
            size, figures.LatencyMs, figures.BareLatencyMs, figures.FrameWorkMs, figures.ColdStartSeconds,
            figures.DurableCurlSeconds, figures.InMemoryColdStartSeconds, figures.CurlSeconds);
        report.Below("  latency above the bare broadcast, ms", figures.LatencyMs - figures.BareLatencyMs, FrameMs);
    }
    report.Below("frame loop at 64 headsets, ms", results[64].FrameWorkMs, FrameMs / 4);
    // Eight times the headsets cost eight times as much if the work grows in proportion; ten
    // leaves some room above that.
    report.Below("frame loop at 64 headsets, times that at 8", results[64].FrameWorkMs / results[8].FrameWorkMs, 10);
    return report.ExitStatus();
}

}  // namespace
}  // namespace corvane::Bench

int main(int argc, char** argv) {
    using namespace corvane::Bench;
    // Only the children from StartAll have two arguments. They inherit the bench's mount namespace
    // and so see its mounts, while making the root private keeps those mounts from spreading to
    // the rest of the system.
    if (argc != 3) {
        // A mount namespace of its own, made before any thread, lets it give each headset a file system in memory.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            fmt::print(stderr, "Cannot make a mount namespace: {}\n", std::strerror(errno));
            return 2;
        }
        return Run();
    }
    return std::string_view(argv[1]) == "--bare" ? PlayBarePeer(argv[2]) : PlayHeadset(argv[2]);
}
