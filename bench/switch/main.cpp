// The longest frame of any change of vehicle on the tablet, and of the first changes of colour after its start and of
// those while the disk is slow, beside an ordinary frame in which the vehicle turns.
#include <fmt/format.h>

#include <thread>

#include "apps/control/control_scene.h"
#include "apps/shared/application_display.h"
#include "content/domains/i_content_manager.h"
#include "driver/screen_driver.h"
#include "driver/virtual_display.h"
#include "engine/io/file_system_calls.h"
#include "show/show.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"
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

// A disk that is busy with other files, as it is while the headsets fetch the show right after the tablet has started:
// every sync waits a while before it begins.
class SlowDisk final : public FileSystemCalls {
public:
    static constexpr std::chrono::milliseconds Wait{500};

    int Sync(int descriptor) override {
        std::this_thread::sleep_for(Wait);
        return FileSystemCalls::Sync(descriptor);
    }
    int SyncFolder(const char* folder) override {
        std::this_thread::sleep_for(Wait);
        return FileSystemCalls::SyncFolder(folder);
    }

private:
    Replacement replacement{*this};
};

// Some colours of the vehicle on show other than its own, each tapped in turn, and the longest frame of each change.
std::vector<double> LongestFramesOfColorChanges(ScreenDriver& screen, IActionMap& actions) {
    const auto& state = OrinRedux::State().VehicleState;
    const auto* vehicle =
        ServiceLocator::Get<IContentManager>().DomainSettings()->GetVehicleSettings(state.ActiveVehicleId);
    if (!vehicle) throw std::runtime_error("No vehicle is on show");
    std::vector<std::string> colors;
    for (const auto& material : vehicle->GetVehicleVariantExteriorMaterials(state.ActiveVehicleModelVariantId, true)) {
        if (material.ColorId != state.ActiveExteriorColorId && colors.size() < 4) colors.push_back(material.ColorId);
    }
    if (colors.size() < 2) throw std::runtime_error("The vehicle on show has too few colours");
    colors.push_back(*state.ActiveExteriorColorId);
    std::vector<double> longest;
    for (const auto& color : colors) {
        actions.RequestSetVehicleExteriorColor(color);
        longest.push_back(std::ranges::max(FrameMilliseconds(screen, Seconds(2.5))));
        fmt::print("  to {}: longest frame {:.1f} ms\n", color, longest.back());
    }
    return longest;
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
    if (!screen.WaitUntil(
            [] { return OrinRedux::State().VehicleState.VehicleSpawningState == SpawnableAnimationState::Spawned; })) {
        throw std::runtime_error("The first vehicle did not come");
    }
    // As soon as the operator can tap, and again once each paint has been shown.
    fmt::print("colours after the start:\n");
    const auto first = LongestFramesOfColorChanges(screen, actions);
    fmt::print("the same colours again:\n");
    const auto later = LongestFramesOfColorChanges(screen, actions);
    fmt::print("the same colours while the disk is slow:\n");
    const auto slow = [&] {
        const SlowDisk disk;
        auto frames = LongestFramesOfColorChanges(screen, actions);
        // The workers finish the syncs that they have begun on this disk before it goes.
        screen.Run(Seconds(4 * std::chrono::duration<double>(SlowDisk::Wait).count()));
        return frames;
    }();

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
    // A later change of colour is the ordinary one, which draws only what has been drawn before.
    const double firstColor = std::ranges::max(first), laterColor = Percentile(later, 0.5);
    const double slowColor = std::ranges::max(slow);
    fmt::print(
        "longest frame of a colour change: {:.1f} ms the first time, {:.1f} ms later, {:.1f} ms while the disk "
        "is slow\n",
        firstColor, laterColor, slowColor);
    Report report;
    report.Below("longest frame, in ordinary frames", longest / ordinary, 3);
    report.Below("longest frame of a first colour change, in those of a later one", firstColor / laterColor, 2);
    report.Below("longest frame of a colour change while the disk is slow, in those of a later one",
                 slowColor / laterColor, 2);
    return report.ExitStatus();
}

}  // namespace
}  // namespace corvane::Bench

int main() {
    return corvane::Bench::Run();
}
