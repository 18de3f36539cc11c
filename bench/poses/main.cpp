// How often a connected headset's pose reaches the tablet: about every 0.033 s, and so about every other frame of the
// headset's own loop. The tablet's frame loop runs flat out, so that each report is a publication of its own.
#include <fmt/format.h>

#include "apps/control/control_scene.h"
#include "show/show.h"
#include "state/orin_redux.h"

namespace corvane::Bench {
namespace {

constexpr Seconds Span{10};

int Run() {
    EngineLog::SetConsoleOutput(false);
    const Show show(1);
    Application tablet(show.Control());
    tablet.Start(BuildControlScene);
    const auto headset =
        Show::Start(show.Headset(1), {Show::Program("corvane-headset"), "--device", show.Headset(1), "--no-window"});
    RunUntil("the headset's content", [] { return AreHeadsetsReady(1); });
    // Until the headset has loaded its vehicle and the tablet has preloaded its own.
    RunUntil("time to pass", [end = Clock::RealTime() + Seconds(8)] { return Clock::RealTime() >= end; });

    int reports = 0;
    int frames = 0;
    const LifetimeSource counting;
    OrinRedux::Subject().Subscribe(counting.Get(), [&](const VeloraState& state) {
        reports += state.HeadsetPosesState.Changed && state.HeadsetPosesState.HeadsetPoses.contains("headset-1");
    });
    const Seconds start = Clock::RealTime();
    for (; Clock::RealTime() - start < Span; ++frames) tablet.Engine().RunFrame();
    const double rate = reports / (Clock::RealTime() - start).count();
    fmt::print("pose reports a second {:.1f}, the tablet's frames a report {:.1f}\n", rate,
               static_cast<double>(frames) / std::max(reports, 1));

    Report report;
    report.AtLeast("pose reports a second", rate, 27);
    report.Below("pose reports a second", rate, 33);
    report.AtLeast("tablet's frames a report", static_cast<double>(frames) / std::max(reports, 1), 3);
    return report.ExitStatus();
}

}  // namespace
}  // namespace corvane::Bench

int main() {
    return corvane::Bench::Run();
}
