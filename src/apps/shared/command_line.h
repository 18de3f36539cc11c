// The command line of both applications. It only picks the device: all else comes from settings and preferences.
#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace corvane {

struct CommandLine {
    std::filesystem::path DeviceFolder = ".";
    bool HasWindow = true;
};

struct Program {
    std::string_view Name;
    bool CanRunWithoutWindow = false;
    std::function<void(const CommandLine&)> Run;
};

// The body of main(), which first raises the open-file limit as far as the system allows. Returns 0 after a clean end,
// 1 with a message if Run throws, and 2 for a wrong command line.
int RunProgram(const Program& program, int argc, char** argv);

// Runs the program anew in this same process, so that whoever started it can still end it. Returns 1 if it cannot.
int RestartProgram(char** argv);

}  // namespace corvane
