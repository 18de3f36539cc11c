#include "apps/control/control_scene.h"
#include "apps/shared/command_line.h"

namespace corvane {
namespace {

void RunControl(const CommandLine& commandLine) {
    Application application(commandLine.DeviceFolder);
    application.Start(BuildControlScene);
    application.Run();
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    return corvane::RunProgram({.Name = "corvane-control", .Run = corvane::RunControl}, argc, argv);
}
