// corvane-tour: runs the tablet, presents the sample show with real clicks, and takes pictures of every device on the
// way. scripts/demo starts it, after the headsets.
#include <fmt/format.h>

#include "apps/control/control_scene.h"
#include "apps/shared/application_display.h"
#include "driver/screen_driver.h"
#include "driver/simulator_client.h"
#include "pack/arguments.h"
#include "state/orin_redux.h"
#include "ui/quick/operator_window.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class Tour final {
public:
    // Looks up the operator window, so the application must have been started before.
    Tour(fs::path devices, fs::path pictures)
        : devices(std::move(devices)),
          pictures(std::move(pictures)),
          screen(*ServiceLocator::Get<OperatorWindow>().Window()) {}

    // The steps build on one another, since clicks act on what earlier ones left on the screen;
    // moving one can change the pictures after it. A condition that is not met in time throws and
    // ends the tour.
    void Play() {
        screen.Resize(1920, 1080);
        screen.WaitUntilGone("LoadingScreen");
        screen.Click("DialogBox/denyButton");
        // Holds back the show until the headsets have synced and calibrated, as Photograph will
        // ask them for pictures.
        Require("the headsets to be ready", AreHeadsetsReady);

        screen.Click("solen/toggle");
        Photograph("1-vehicle");

        screen.Click("ColorsTabToggle");
        screen.Click("ember-red/colorToggle");
        Photograph("2-colour");

        screen.Click("interiorViewToggle-driver");
        PhotographTablet("3-interior");
        screen.Click("observerToggle");

        screen.Click("SettingsTabToggle");
        screen.Click("HeadsetsViewButton");
        PhotographTablet("4-headsets");

        screen.Click("SettingsTab/groups1/visibilityToggle");
        screen.Click("GroundsViewButton");
        screen.Click("slate/toggle");
        screen.Click("TriggersTabToggle");
        screen.Click("FrontLightsViewButton");
        screen.Click("front-low-beam/toggle");
        screen.Click("TriggersTab/groups2/visibilityToggle");
        screen.Click("doorsViewButton");
        screen.Click("door-front-left/toggle");
        Photograph("5-features");

        screen.Click("AnalyticsTabToggle");
        screen.WaitFor("generalAnalyticsBookmark");
        screen.Run(Seconds(1));
        PhotographTablet("6-analytics");
    }

private:
    static bool IsVehicleShown() {
        return OrinRedux::State().VehicleState.VehicleSpawningState == SpawnableAnimationState::Spawned;
    }

    // Every listed headset must have finished both its asset sync and its calibration. An empty
    // list counts as ready, and Photograph then saves the tablet's picture alone.
    static bool AreHeadsetsReady() {
        const auto& headsets = OrinRedux::State().NetworkClientInfoListState.NetworkClientInfos;
        return std::ranges::all_of(headsets, [](const VeloraClientInfo& headset) {
            return headset.AssetSyncStatus == AssetSyncStatus::Done &&
                   headset.CalibrationPhase == CalibrationPhase::Success;
        });
    }

    void Require(const std::string& what, const std::function<bool()>& condition) {
        if (!screen.WaitUntil(condition)) throw std::runtime_error("Waited in vain for " + what);
    }

    // Runs for 2.5 seconds so that what the last click started can settle, then insists on a
    // spawned vehicle before saving, on whichever page the tablet is.
    void PhotographTablet(const std::string& name) {
        screen.Run(2.5s);
        Require("the vehicle", IsVehicleShown);
        const auto file = pictures / ("control-" + name + ".png");
        screen.SaveScreenshot(file);
        fmt::print("{}\n", file.string());
    }

    // The tablet goes first, so its waiting also serves the headsets. ClientId names both a
    // headset's directory under `devices` and its picture: a headset "a" saves a-1-vehicle.png at
    // the first step.
    void Photograph(const std::string& name) {
        PhotographTablet(name);
        for (const auto& headset : OrinRedux::State().NetworkClientInfoListState.NetworkClientInfos) {
            const auto file = pictures / (headset.ClientId + "-" + name + ".png");
            SimulatorClient(devices / headset.ClientId).Command("screenshot", {{"path", file}});
            fmt::print("{}\n", file.string());
        }
    }

    fs::path devices;
    fs::path pictures;
    ScreenDriver screen;
};

void Run(const std::vector<std::string>& words) {
    const Arguments arguments(words, {}, {"--devices", "--screenshots"});
    const auto devices = fs::absolute(arguments.Get("--devices"));
    // Created before the application so as to collect warnings from its start as well, and
    // destroyed after it.
    const QtWarnings warnings;
    Application application(devices / "control");
    const ApplicationDisplay display(application, "corvane-control");
    application.Start(BuildControlScene);
    application.Engine().RunFrame();

    // The picture directory is made absolute because its path is also sent to the simulators,
    // whose working directory may differ. The temporary Tour is gone before the display and the
    // application are torn down.
    Tour(devices, fs::absolute(arguments.Get("--screenshots"))).Play();
    // Checked last, so the pictures are already saved when a warning fails the run. The error
    // quotes only the first one.
    if (!warnings.Lines().empty()) throw std::runtime_error("Qt warned: " + warnings.Lines().front());
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    return corvane::RunTool("corvane-tour", corvane::Run, argc, argv);
}
