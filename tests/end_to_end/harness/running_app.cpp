/*
 * Steers one child process through its device folder and its output, and judges how it ended.
 * Waits also stop when the process has ended, so that a crash does not cost the full patience.
 * Terminate and Kill both finish in WaitForExit, whose flag keeps the destructor from ending the
 * process a second time.
 */
#include "end_to_end/harness/running_app.h"

#include <fmt/format.h>

#include <csignal>

#include "driver/simulator_client.h"
#include "driver/waiting.h"

namespace corvane {
namespace {

constexpr std::string_view SanitizerMarks[] = {"Sanitizer:", ": runtime error: "};

std::string EndOf(const std::string& log) {
    constexpr size_t Length = 8000;
    return log.size() > Length ? "...\n" + log.substr(log.size() - Length) : log;
}

}  // namespace

RunningApp::RunningApp(const std::vector<std::string>& commandLine, std::filesystem::path deviceFolder,
                       const std::filesystem::path& logFile, const ChildProcess::Environment& environment)
    : deviceFolder(std::move(deviceFolder)), process(commandLine, logFile, environment) {}

RunningApp::~RunningApp() {
    const std::string name = deviceFolder.filename();
    if (!wasEndedByTest) EXPECT_EQ(Terminate(), 0) << name << " did not end cleanly";

    // Read only after the process has ended, because LeakSanitizer reports at exit.
    const std::string log = Log();
    for (const std::string_view mark : SanitizerMarks) {
        if (const size_t position = log.find(mark); position != std::string::npos) {
            // Starts at the beginning of the line with the mark. If no line break comes before it,
            // npos + 1 wraps to 0, the start of the log.
            ADD_FAILURE() << name << " has a sanitizer report:\n" << log.substr(log.rfind('\n', position) + 1, 8000);
            return;
        }
    }
    // While an exception unwinds the test, GoogleTest has not recorded a failure yet, so that case
    // is asked for separately.
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) {
        fmt::print("----- log of {} -----\n{}\n", name, EndOf(log));
    }
}

int RunningApp::CountInLog(std::string_view text) const {
    const std::string log = Log();
    int count = 0;
    // Moving on by one character counts overlapping matches too: "aa" occurs twice in "aaa".
    for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++count;
    return count;
}

testing::AssertionResult RunningApp::WaitForLog(std::string_view text, int times) {
    std::ignore = Eventually([&] { return CountInLog(text) >= times || !process.IsRunning(); });
    // Counts again instead of using the wait's result, since the process may have logged the text
    // and then ended.
    if (CountInLog(text) >= times) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{} logged \"{}\" {} times, not {}{}",
                                                      deviceFolder.filename().string(), text, CountInLog(text), times,
                                                      process.IsRunning() ? "" : ", and has ended");
}

nlohmann::json RunningApp::Command(const std::string& name, nlohmann::json arguments) {
    const SimulatorClient simulator(deviceFolder);
    std::ignore = Eventually([&] { return simulator.IsListening() || !process.IsRunning(); });
    return simulator.Command(name, std::move(arguments));
}

std::vector<nlohmann::json> RunningApp::Calls(const std::string& name) {
    return Command("journal", {{"call", name}}).at("calls");
}

int RunningApp::Terminate() {
    // A signal that came before main() has installed its handler would end the process the hard way.
    std::ignore = Eventually([this] { return !Log().empty() || !process.IsRunning(); });
    process.Signal(SIGTERM);
    return WaitForExit();
}

int RunningApp::Kill() {
    process.Signal(SIGKILL);
    return WaitForExit();
}

int RunningApp::WaitForExit() {
    wasEndedByTest = true;
    return process.WaitForExit();
}

}  // namespace corvane
