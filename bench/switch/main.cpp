// The longest frame of any change of vehicle on the tablet, beside an ordinary frame in which the vehicle turns.
#include <fmt/format.h>

#include "apps/control/control_scene.h"
#include "apps/shared/application_display.h"
#include "content/domains/i_content_manager.h"
#include "driver/screen_driver.h"
#include "driver/virtual_display.h"
#include "show/show.h"
#include "state/i_action_map.h"
#include "ui/quick/operator_window.h"

namespace corvane::Bench {
namespace {

std::vector<double> FrameMilliseconds(ScreenDriver& screen, Seconds duration) {
    std::vector<double> frames;
    for (const auto end = Clock::FrameTime() + duration; Clock::FrameTime() < end;) {
        frames.push_back(1000 * SecondsOf([&] { screen.Step(); }));
    }
    return frames;
}

int Run() {
    EngineLog::SetConsoleOutput(false);
    const Show show(0);
    const VirtualDisplay server(show.Folder() / "display.log");
    setenv("DISPLAY", server.Name().c_str(), true);

    Application tablet(show.Control());
    const ApplicationDisplay display(tablet, "corvane-control");
    tablet.Start(BuildControlScene);
    tablet.Engine().RunFrame();
    ScreenDriver screen(*ServiceLocator::Get<OperatorWindow>().Window());
    screen.Resize(1920, 1080);
    screen.WaitUntilGone("LoadingScreen");
    screen.Click("DialogBox/denyButton");

    auto& actions = ServiceLocator::Get<IActionMap>();
    actions.RequestSetVehicleAutoRotation(true);
    screen.Run(Seconds(2));
    const double ordinary = Percentile(FrameMilliseconds(screen, Seconds(5)), 0.5);

    // Twice round: there is one vehicle more than the cache holds, so some come from it and some do not.
    auto vehicles = ServiceLocator::Get<IContentManager>().GetSortedAvailableVehicles();
    double longest = 0;
    for (std::size_t step = 1; step <= 2 * vehicles.size(); ++step) {
        const auto& vehicle = *vehicles[step % vehicles.size()];
        actions.RequestSetActiveVehicle(vehicle.VehicleId);
        const auto frames = FrameMilliseconds(screen, Seconds(2.5));
        const auto worst = std::ranges::max_element(frames);
        fmt::print("  to {}: longest frame {:.1f} ms, number {} after the change\n", vehicle.DisplayName, *worst,
                   worst - frames.begin() + 1);
        longest = std::max(longest, *worst);
    }

    fmt::print("ordinary frame {:.1f} ms, longest frame of a switch {:.1f} ms\n", ordinary, longest);
    Report report;
    report.Below("longest frame, in ordinary frames", longest / ordinary, 3);
    return report.ExitStatus();
}

}  // namespace
}  // namespace corvane::Bench

int main() {
    return corvane::Bench::Run();
}
