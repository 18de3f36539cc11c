// A program started by a test or a benchmark, with both output streams in one file. It outlives neither its owner nor
// its parent.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class ChildProcess {
public:
    // Added to the test's own environment; an empty value removes the variable.
    using Environment = std::map<std::string, std::string>;

    ChildProcess(const std::vector<std::string>& commandLine, std::filesystem::path outputFile,
                 const Environment& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return id; }
    std::string Output() const;

    bool IsRunning();
    void Signal(int signal);
    // The exit status, or 128 plus the signal that ended the process. One that takes too long is killed.
    int WaitForExit();

private:
    std::filesystem::path outputFile;
    pid_t id = -1;
    std::optional<int> exitStatus;
};

}  // namespace corvane
