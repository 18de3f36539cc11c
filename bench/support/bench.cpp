/*
 * Gives benchmarks a scratch folder, a strict bash runner, timing, memory readings from /proc and
 * a tally of targets. Failures in setup and scripts travel as exceptions up to Main, which turns
 * them into exit status 1. A missed target only adds to a Report's count, so later figures are
 * still printed.
 */
#include "bench.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

namespace corvane::Bench {
namespace {

// The field includes its colon. stod skips the padding and stops at the unit, so 2048 kB gives 2.
double StatusMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
    }
    throw std::runtime_error("The system does not tell the memory in use");
}

}  // namespace

DeviceFolder::DeviceFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "corvane-bench-XXXXXX";
    // mkdtemp writes the chosen name over the X's, so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
    create_directory(path / "package");
    std::ofstream(path / "device.json")
        << R"({"id": "bench", "name": "Bench", "model": "Bench", "address": "127.0.0.1"})";
}

DeviceFolder::~DeviceFolder() {
    std::error_code ignored;
    remove_all(path, ignored);
}

void Shell(const std::filesystem::path& folder, const std::string& script) {
    // The folder arrives as $0, the first argument after the script, so spaces in it do no harm.
    const std::string strict = "set -euo pipefail; cd \"$0\"\n" + script;
    const char* arguments[] = {"bash", "-c", strict.c_str(), folder.c_str(), nullptr};
    pid_t child = 0;
    // Stays -1 if bash cannot be spawned, so that throws too.
    int status = -1;
    if (::posix_spawnp(&child, "bash", nullptr, nullptr, const_cast<char**>(arguments), environ) == 0) {
        ::waitpid(child, &status, 0);
    }
    if (status != 0) throw std::runtime_error("This failed:\n" + script);
}

int Main(int argc, char** argv, const std::function<int(const std::vector<std::string>&)>& run) {
    try {
        return run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

double SecondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

MemoryGrowth::MemoryGrowth() : startMiB(StatusMiB("VmRSS:")) {
    constexpr char ResetPeak[] = "5";
    // Lowers the kernel's peak mark to the present size; otherwise a peak from before this object
    // would count. The mark belongs to the whole process, so a second object resets it for the
    // first.
    std::ofstream("/proc/self/clear_refs") << ResetPeak;
}

double MemoryGrowth::PeakMiB() const {
    return StatusMiB("VmHWM:") - startMiB;
}

void Report::AtLeast(const std::string& name, double figure, double target) {
    Add(name, figure, ">=", target, figure >= target);
}

// Equality misses here but passes AtLeast: 16 against 16 fails. A NaN misses in both.
void Report::Below(const std::string& name, double figure, double target) {
    Add(name, figure, "<", target, figure < target);
}

void Report::Holds(const std::string& name, bool holds) {
    fmt::print("{:<48}{:>10}   target yes{}\n", name, holds ? "yes" : "no", holds ? "" : "   MISSED");
    if (!holds) ++misses;
}

void Report::Add(const std::string& name, double figure, const char* relation, double target, bool isMet) {
    fmt::print("{:<48}{:>10.2f}   target {} {:g}{}\n", name, figure, relation, target, isMet ? "" : "   MISSED");
    if (!isMet) ++misses;
}

}  // namespace corvane::Bench
