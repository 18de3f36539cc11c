/*
 * Takes a program from main() to its exit code. RunProgram sets up signals, the file limit and
 * logging, reads the arguments into a CommandLine and hands that to the program's Run. Errors in
 * parsing and in running are caught separately, as they give different codes. RestartProgram
 * replaces the process image and passes the same arguments on.
 */
#include "apps/shared/command_line.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <span>

#include "apps/shared/application.h"
#include "core/logging/application_log_collector.h"
#include "core/logging/debug_console.h"

namespace corvane {
namespace {

std::string Usage(const Program& program) {
    return fmt::format(
        "Usage: {} [--device DIR]{}\n"
        "  --device DIR  the device's folder; without it, the current one\n{}",
        program.Name, program.CanRunWithoutWindow ? " [--no-window]" : "",
        program.CanRunWithoutWindow ? "  --no-window   draws nothing, and needs no display\n" : "");
}

// Throws std::invalid_argument.
CommandLine Parse(const Program& program, std::span<char*> arguments) {
    CommandLine commandLine;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view option = *argument;
        if (option == "--device") {
            // Steps on to the value, which the loop's own increment then passes. With "--device a
            // --device b" the folder is b.
            if (++argument == arguments.end()) throw std::invalid_argument("--device needs a folder");
            commandLine.DeviceFolder = *argument;
        } else if (option == "--no-window" && program.CanRunWithoutWindow) {
            // For a program that needs its window, the option falls through to the error below, in
            // keeping with the usage text.
            commandLine.HasWindow = false;
        } else {
            throw std::invalid_argument(fmt::format("unknown argument '{}'", option));
        }
    }
    return commandLine;
}

void HandleSignals() {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { Application::RequestTermination(); });
    // A peer that hangs up is an error of one send, not the end of the show.
    std::signal(SIGPIPE, SIG_IGN);
}

// A session often starts a process with room for 1,024 open files while the system allows far more; a server that
// holds a file and a socket for each client takes what it may.
void RaiseOpenFileLimit() {
    rlimit limit{};
    // With a soft limit of 1,024 and a hard one of 4,096 the process asks for 4,096. If the query
    // fails, the limit stays as it is.
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv) {
    HandleSignals();
    RaiseOpenFileLimit();
    ApplicationLogCollector::Attach();

    // Handled before Parse, which does not know the option, and so it counts only as the sole
    // argument.
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        fmt::print("{}", Usage(program));
        return 0;
    }
    CommandLine commandLine;
    try {
        commandLine = Parse(program, std::span(argv, argc).subspan(1));
    } catch (const std::invalid_argument& error) {
        fmt::print(stderr, "{}: {}\n{}", program.Name, error.what(), Usage(program));
        return 2;
    }

    try {
        program.Run(commandLine);
        return 0;
    } catch (const std::exception& error) {
        DebugConsole::LogError(LogScope::System, Format("{0} cannot run: {1}", program.Name, error));
        return 1;
    }
}

int RestartProgram(char** argv) {
    // What stdio still buffers would be lost once execv replaces the process image.
    std::fflush(nullptr);
    ::execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), argv);
    // Reached only if execv failed, since on success it does not return.
    fmt::print(stderr, "{}: cannot restart: {}\n", argv[0], std::strerror(errno));
    return 1;
}

}  // namespace corvane
