// 32 clients fetch one 256 MiB file at the same time: from the asset host, with its frame loop running, and from nginx.

#include <fmt/format.h>

#include <future>

#include "assets/host/asset_host.h"
#include "content/asset_host_constants.h"
#include "core/network/network_constants.h"
#include "core/services/service_locator.h"
#include "engine/engine.h"
#include "engine/io/atomic_file.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/log/engine_log.h"
#include "engine/scene/scene.h"
#include "platform/device/simulator/simulated_device.h"
#include "state/orin_redux.h"
#include "state/server_action_map.h"
#include "support/bench.h"

using namespace corvane;

namespace {

constexpr int Clients = 32;
constexpr int FileMiB = 256;
constexpr int Rounds = 3;
constexpr int NginxPort = 16188;

// As Debian sets it up: a worker for each core, and sendfile.
constexpr char NginxConfiguration[] = R"(
daemon off; user root; worker_processes auto; pid nginx.pid; error_log nginx.log;
events {{}}
http {{
    sendfile on; tcp_nopush on; access_log off;
    client_body_temp_path tmp; proxy_temp_path tmp; fastcgi_temp_path tmp; uwsgi_temp_path tmp; scgi_temp_path tmp;
    server {{ listen 127.0.0.1:{}; root persistent/CorvaneAssets; }}
}})";

// Each of the 32 curls prints the number of bytes it got, and grep counts the lines that are
// exactly 256 << 20, or 268435456. Unless all 32 match, the script ends with a failure, so a short
// answer cannot pass as a fast one.
double FetchTogether(const std::filesystem::path& folder, int port) {
    return Bench::SecondsOf([&] {
        Bench::Shell(folder, fmt::format(R"(
            whole=$(seq {0} | xargs -P {0} -I@ curl -sf --noproxy '*' -o /dev/null -w '%{{size_download}}\n' http://127.0.0.1:{1}/large | grep -cx {2})
            ((whole == {0})))",
                                         Clients, port, FileMiB << 20));
    });
}

}  // namespace

int main() try {
    EngineLog::SetConsoleOutput(false);
    const Bench::DeviceFolder folder;
    SimulatedDevice device(folder.Path());
    create_directories(AssetHostConstants::HostingPath());
    // The M of head means 1024 * 1024 bytes, which is what the size check in FetchTogether
    // expects.
    Bench::Shell(AssetHostConstants::HostingPath(), fmt::format("head -c {}M /dev/urandom > large", FileMiB));
    // Formatting fills in the port and turns the doubled braces into the single ones nginx reads.
    WriteFileAtomically(folder.Path() / "nginx.conf", fmt::format(NginxConfiguration, NginxPort));
    // As a daemon it would have a session of its own, and with that a larger share of the processors.
    Bench::Shell(folder.Path(),
                 "nginx -p . -c nginx.conf -e nginx.log & until [ -s nginx.pid ]; do kill -0 $!; sleep 0.1; done");
    // Until it has gone: it removes its own files as it ends, and the folder can only go after them.
    const ScopeExit stopNginx([&] {
        // Declared after the folder, so it runs before the folder is destroyed, also when an
        // exception leaves main. If the pid file is gone there is nothing to stop and the script
        // succeeds.
        Bench::Shell(folder.Path(),
                     "nginx=$(cat nginx.pid) && kill $nginx || exit 0\n"
                     "while [ -e nginx.pid ] && kill -0 $nginx 2>/dev/null; do sleep 0.1; done");
    });

    Engine engine;
    engine.Scene().Root().CreateChild("Store").AddComponent<OrinRedux>();
    engine.Scene().Root().CreateChild("AssetHost").AddComponent<AssetHost>();
    ServerActionMap actions;
    ServiceLocator::Register<IActionMap>(&actions);
    // Reported before the wait below, which ends at Ready or at any status after it.
    actions.RequestSetContentImportStatus(ContentImportStatus::Done);
    engine.RunUntil([] { return OrinRedux::State().AssetHostState.AssetHostStatus >= AssetHostStatus::Ready; });

    // The baseline is taken once the host is up, so growth covers the fetches and not the start.
    const Bench::MemoryGrowth memory;
    const auto firstFrame = Clock::FrameCount();
    double ownSeconds = 0, nginxSeconds = 0;
    for (int round = 0; round < Rounds; ++round) {
        // This blocks the thread, so no frame runs while nginx serves.
        nginxSeconds += FetchTogether(folder.Path(), NginxPort);
        // On a thread of its own, because this one has to keep running the engine's frames while
        // the host serves.
        auto fetching = std::async(std::launch::async, FetchTogether, folder.Path(), NetworkConstants::AssetHostPort);
        // A wait of zero only asks whether the fetch is done, and so does not hold up a frame.
        engine.RunUntil([&] { return fetching.wait_for(Seconds(0)) == std::future_status::ready; });
        ownSeconds += fetching.get();
    }

    // Both sides serve 3 * 32 * 256 = 24576 MiB.
    constexpr double TotalMiB = Rounds * Clients * FileMiB;
    fmt::print("asset host {:.0f} MiB/s, nginx {:.0f} MiB/s\n", TotalMiB / ownSeconds, TotalMiB / nginxSeconds);
    Bench::Report report;
    // With equal bytes the throughputs relate inversely to the times: 9 s for nginx and 10 s for
    // the host is a share of 0.9.
    report.AtLeast("throughput, as a share of nginx's", nginxSeconds / ownSeconds, 0.9);
    report.Below("memory growth (MiB)", memory.PeakMiB(), 100);
    // Frames run only during the host's own fetches, so they are divided by that time alone.
    report.AtLeast("frames a second meanwhile, of 60",
                   static_cast<double>(Clock::FrameCount() - firstFrame) / ownSeconds, 57);
    return report.ExitStatus();
} catch (const std::exception& error) {
    // The locals of main are destroyed before this handler runs, so nginx has been stopped by
    // then.
    fmt::print(stderr, "{}\n", error.what());
    return 2;
}
