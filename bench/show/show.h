// The demo's devices in a temporary folder, and ways to run the real applications on them while looking inside.
#pragma once

#include <atomic>

#include "apps/shared/application.h"
#include "driver/child_process.h"
#include "support/bench.h"

namespace corvane::Bench {

class Show final {
public:
    explicit Show(int headsets);

    const std::filesystem::path& Folder() const { return folder.Path(); }
    std::filesystem::path Control() const { return Folder() / "control"; }
    std::filesystem::path Headset(int number) const;

    // Its output goes to a file in the device's folder.
    static std::unique_ptr<ChildProcess> Start(const std::filesystem::path& device,
                                               const std::vector<std::string>& commandLine,
                                               const std::string& display = {});

    static std::string Program(const std::string& name);
    // A benchmark starts itself to play a device with a Probe in it.
    static std::string ThisProgram();

private:
    DeviceFolder folder;
};

// Memory that a benchmark shares with the process on one device.
struct Probe {
    // The last value that arrived, and the real time at which it did.
    std::atomic<int> Marker;
    std::atomic<double> MarkedAt;
    // Of the eight shared sub-states; 0 while a headset is not connected.
    std::atomic<std::size_t> StateHash;
    // For a tablet that plays its own operator.
    std::atomic<bool> IsOperatorResting;
    std::atomic<int> WantedScale;
    std::atomic<int> Scale;
    // Asks the device to hand the allocator's free memory back, so that its resident set shows what it holds and not
    // what the allocator keeps for later. The device counts each time it has done so.
    std::atomic<int> WantedTrims;
    std::atomic<int> Trims;

    // Lasts as long as the process.
    static Probe& Of(const std::filesystem::path& device);

    void Mark(int marker);
};

// Runs an application without a window until SIGTERM, with something of the benchmark's own at the end of each frame.
int RunDevice(const std::filesystem::path& device, const Application::SceneBuilder& buildScene,
              const std::function<void()>& eachFrame);

// For a tablet in this process: whether that many headsets are connected and have their content.
bool AreHeadsetsReady(int count);
// Runs the frames of an application in this process. Throws after five minutes.
void RunUntil(const std::string& what, const std::function<bool()>& condition);

double Percentile(std::vector<double> values, double share);

}  // namespace corvane::Bench
