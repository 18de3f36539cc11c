/*
 * Starts a program by fork and exec with its output in a file, and makes sure that it is reaped.
 * Everything the program needs is prepared before the fork. Afterwards IsRunning is the one place
 * that collects the exit status, and Signal, WaitForExit and the destructor all go through it.
 */
#include "driver/child_process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>

#include "driver/waiting.h"
#include "engine/io/file_descriptor.h"
#include "engine/io/files.h"

namespace corvane {
namespace {

std::vector<std::string> EnvironmentWith(const ChildProcess::Environment& changes) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (!changes.contains(text.substr(0, text.find('=')))) variables.push_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) variables.emplace_back(name).append("=").append(value);
    }
    return variables;
}

// The pointers lead into the given strings, which must outlive the result and stay unchanged.
std::vector<char*> NullTerminated(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& commandLine, std::filesystem::path outputPath,
                           const Environment& environment)
    : outputFile(std::move(outputPath)) {
    // The flag closes this descriptor at exec; the copies made by dup2 do not inherit it and stay
    // open.
    const FileDescriptor output(::open(outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600));
    if (!output) ThrowFileError("Cannot create", outputFile);
    const std::vector<std::string> variables = EnvironmentWith(environment);
    const std::vector<char*> argumentPointers = NullTerminated(commandLine);
    const std::vector<char*> variablePointers = NullTerminated(variables);

    id = ::fork();
    if (id < 0) ThrowFileError("Cannot start", commandLine.front());
    // Only the child gets past this line. It becomes the program, or ends with 127 if that fails.
    if (id > 0) return;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::dup2(output.Get(), STDOUT_FILENO);
    ::dup2(output.Get(), STDERR_FILENO);
    ::execvpe(argumentPointers.front(), argumentPointers.data(), variablePointers.data());
    ::perror(argumentPointers.front());
    ::_exit(127);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    WaitForExit();
}

std::string ChildProcess::Output() const {
    return ReadFile(outputFile);
}

bool ChildProcess::IsRunning() {
    int status = 0;
    // A status can be collected only once, so it is kept. Death by signal 9 gives 137.
    if (!exitStatus && ::waitpid(id, &status, WNOHANG) == id) {
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return !exitStatus;
}

void ChildProcess::Signal(int signal) {
    // An ended process keeps its id until it is reaped, so the signal cannot reach a stranger.
    if (IsRunning()) ::kill(id, signal);
}

int ChildProcess::WaitForExit() {
    while (!exitStatus) {
        if (!Eventually([this] { return !IsRunning(); })) Signal(SIGKILL);
    }
    return *exitStatus;
}

}  // namespace corvane
