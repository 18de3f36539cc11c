#include "apps/headset/headset_scene.h"
#include "apps/shared/application_display.h"
#include "apps/shared/command_line.h"
#include "platform/window/camera_window.h"

namespace corvane {
namespace {

void RunHeadset(const CommandLine& commandLine) {
    Application application(commandLine.DeviceFolder);
    ApplicationDisplay display(application, commandLine.HasWindow ? std::optional("corvane-headset") : std::nullopt);
    application.Start(BuildHeadsetScene);
    std::optional<CameraWindow> lenses;
    if (commandLine.HasWindow) lenses.emplace(display.Windows(), application.Device().Identity().Name);
    display.Run();
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    return corvane::RunProgram({.Name = "corvane-headset", .CanRunWithoutWindow = true, .Run = corvane::RunHeadset},
                               argc, argv);
}
