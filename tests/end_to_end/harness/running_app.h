// One run of corvane-control or corvane-headset. If the test has not ended it, the destructor does so by SIGTERM and
// expects status 0. A sanitizer's report always fails the test, and a failed test shows the end of the log.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "driver/child_process.h"

namespace corvane {

class RunningApp {
public:
    RunningApp(const std::vector<std::string>& commandLine, std::filesystem::path deviceFolder,
               const std::filesystem::path& logFile, const ChildProcess::Environment& environment);
    ~RunningApp();

    // All that the process has printed.
    std::string Log() const { return process.Output(); }
    int CountInLog(std::string_view text) const;
    // Gives up early if the process ends.
    [[nodiscard]] testing::AssertionResult WaitForLog(std::string_view text, int times = 1);

    // Sends a simulator command, once the frame loop runs, and returns the answer. Throws if there is none, or a
    // refusal.
    nlohmann::json Command(const std::string& name, nlohmann::json arguments = nlohmann::json::object());
    // The journal's calls of that name, oldest first.
    std::vector<nlohmann::json> Calls(const std::string& name);
    void WaitUntilStarted() { Command("status"); }

    // These three return the exit status.
    int Terminate();
    int Kill();
    int WaitForExit();

    ChildProcess& Process() { return process; }

private:
    std::filesystem::path deviceFolder;
    ChildProcess process;
    bool wasEndedByTest = false;
};

}  // namespace corvane
