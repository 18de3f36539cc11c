#include "apps/control/show_headset_log_standing.h"

#include "core/logging/debug_console.h"
#include "engine/text/format.h"
#include "platform/device/device.h"
#include "state/orin_redux.h"

namespace corvane {

namespace {

// Loopback, and the address that the device has alone, or else every address of its interfaces.
std::vector<std::string> OwnAddresses() {
    std::vector<std::string> addresses{"127.0.0.1", "::1"};
    const IDeviceNetwork& network = Device::Current().Network();
    if (const auto& fixed = network.FixedAddress()) {
        addresses.push_back(*fixed);
        return addresses;
    }
    try {
        std::ranges::copy(network.Ipv4Addresses(), std::back_inserter(addresses));
    } catch (const std::exception& error) {
        DebugConsole::LogWarning(LogScope::System, Format("Could not list the device's own addresses: {0}", error));
    }
    return addresses;
}

}  // namespace

ShowHeadsetLogStanding::ShowHeadsetLogStanding() : ownAddresses(OwnAddresses()) {
    Follow(Lifetime(), &VeloraState::NetworkClientInfoListState, [this](const NetworkClientInfoListState& state) {
        headsets.Update(state);
        ++version;
    });
    ApplicationLogCollector::SetShowHeadsets(this);
}

}  // namespace corvane
