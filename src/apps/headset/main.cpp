#include "apps/headset/headset_scene.h"
#include "apps/shared/application_display.h"
#include "apps/shared/command_line.h"
#include "platform/window/camera_window.h"

namespace corvane {
namespace {

// Returns whether the headset has rebooted or installed a new version, and so wants the program started again.
bool RunHeadset(const CommandLine& commandLine) {
    Application application(commandLine.DeviceFolder);
    ApplicationDisplay display(application, commandLine.HasWindow ? std::optional("corvane-headset") : std::nullopt);
    application.Start(BuildHeadsetScene);
    std::optional<CameraWindow> lenses;
    if (commandLine.HasWindow) lenses.emplace(display.Windows(), application.Device().Identity().Name);
    display.Run();
    return application.IsRestartDue();
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    bool restarts = false;
    const auto run = [&](const corvane::CommandLine& commandLine) { restarts = corvane::RunHeadset(commandLine); };
    const int status =
        corvane::RunProgram({.Name = "corvane-headset", .CanRunWithoutWindow = true, .Run = run}, argc, argv);
    return restarts ? corvane::RestartProgram(argv) : status;
}
