#include "apps/headset/headset_scene.h"
#include "apps/shared/command_line.h"

namespace corvane {
namespace {

void RunHeadset(const CommandLine& commandLine) {
    Application application(commandLine.DeviceFolder);
    application.Start(BuildHeadsetScene);
    application.Run();
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    return corvane::RunProgram({.Name = "corvane-headset", .CanRunWithoutWindow = true, .Run = corvane::RunHeadset},
                               argc, argv);
}
