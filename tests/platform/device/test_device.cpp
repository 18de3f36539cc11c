/*
 * Writes the device description into the temporary folder before the simulated device is first
 * created from it; fields given by a test win over the defaults by JSON merge patch.
 */
#include "platform/device/test_device.h"

namespace corvane {

void DescribeDevice(const std::filesystem::path& folder, const Json& fields) {
    Json description{{"id", "test-device"},
                     {"name", "Test Device"},
                     {"model", "Simulator"},
                     {"address", "127.0.0.1"},
                     {"broadcast", "127.255.255.255"}};
    description.merge_patch(fields);
    PutFile(folder / "device.json", description.dump(2));
}

TestDevice::TestDevice(const Json& fields) {
    DescribeDevice(folder.Path(), fields);
    Restart();
}

}  // namespace corvane
