// A simulated device in a temporary folder, current for as long as it exists.
#pragma once

#include "platform/device/simulator/simulated_device.h"
#include "support/files.h"

namespace corvane {

// Writes a device.json. The fields given replace the defaults; null removes one.
void DescribeDevice(const std::filesystem::path& folder, const Json& fields = Json::object());

class TestDevice final {
public:
    explicit TestDevice(const Json& fields = Json::object());

    SimulatedDevice* operator->() { return &*device; }
    SimulatedDevice& operator*() { return *device; }

    // As if the application had been started anew: the files stay, the preferences are read again.
    void Restart() { device.emplace(folder.Path()); }

private:
    TempFolder folder;
    std::optional<SimulatedDevice> device;
};

}  // namespace corvane
