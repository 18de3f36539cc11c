#include "apps/control/control_scene.h"
#include "apps/shared/application_display.h"
#include "apps/shared/command_line.h"

namespace corvane {
namespace {

void RunControl(const CommandLine& commandLine) {
    Application application(commandLine.DeviceFolder);
    ApplicationDisplay display(application, "corvane-control");
    application.Start(BuildControlScene);
    display.Run();
}

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
    return corvane::RunProgram({.Name = "corvane-control", .Run = corvane::RunControl}, argc, argv);
}
