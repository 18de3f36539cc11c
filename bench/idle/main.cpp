// What the tablet, in its window, and a connected headset without one cost while nothing changes.
#include <unistd.h>

#include <sstream>
#include <thread>

#include "driver/virtual_display.h"
#include "driver/waiting.h"
#include "engine/io/files.h"
#include "engine/text/format.h"
#include "show/show.h"

namespace corvane::Bench {
namespace {

using namespace std::chrono_literals;

double ProcessorSeconds(const ChildProcess& process) {
    const auto status = ReadFile(Format("/proc/{0}/stat", process.Id()));
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

int Run() {
    const Show show(1);
    const VirtualDisplay display(show.Folder() / "display.log");
    const auto tablet =
        Show::Start(show.Control(), {Show::Program("corvane-control"), "--device", show.Control()}, display.Name());
    const auto headset =
        Show::Start(show.Headset(1), {Show::Program("corvane-headset"), "--device", show.Headset(1), "--no-window"});
    if (!Eventually([&] { return headset->Output().find("Vehicle spawned") != std::string::npos; })) {
        throw std::runtime_error("The headset shows no vehicle");
    }
    std::this_thread::sleep_for(
        15s);  // Until the preloading is over, the toasts have gone and the picture has settled.

    constexpr auto Span = 20s;
    const auto tabletBefore = ProcessorSeconds(*tablet);
    const auto headsetBefore = ProcessorSeconds(*headset);
    std::this_thread::sleep_for(Span);

    Report report;
    report.Below("tablet, % of a core", 100 * (ProcessorSeconds(*tablet) - tabletBefore) / Span.count(), 5);
    report.Below("headset, % of a core", 100 * (ProcessorSeconds(*headset) - headsetBefore) / Span.count(), 5);
    return report.ExitStatus();
}

}  // namespace
}  // namespace corvane::Bench

int main() {
    return corvane::Bench::Run();
}
