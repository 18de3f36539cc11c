// What benchmarks share: a folder to work in, other programs to compare with, and the verdict.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace corvane::Bench {

constexpr double MiB = 1024 * 1024;

// A fresh folder with a device.json, removed again at the end.
class DeviceFolder final {
public:
    DeviceFolder();
    DeviceFolder(const DeviceFolder&) = delete;
    ~DeviceFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

// Runs a bash script in that folder. Throws if any of it fails.
void Shell(const std::filesystem::path& folder, const std::string& script);

// The whole of a benchmark's main for those that take words: runs it on the words after the program's name, and turns
// what it throws into a line on the error output and a failure.
int Main(int argc, char** argv, const std::function<int(const std::vector<std::string>&)>& run);

double SecondsOf(const std::function<void()>& work);

// How far this process's resident memory has risen, at most, since it was created.
class MemoryGrowth final {
public:
    MemoryGrowth();
    double PeakMiB() const;

private:
    double startMiB;
};

// Prints each figure beside its target.
class Report final {
public:
    void AtLeast(const std::string& name, double figure, double target);
    void Below(const std::string& name, double figure, double target);
    void Holds(const std::string& name, bool holds);
    int ExitStatus() const { return misses == 0 ? 0 : 1; }

private:
    void Add(const std::string& name, double figure, const char* relation, double target, bool isMet);

    int misses = 0;
};

}  // namespace corvane::Bench
