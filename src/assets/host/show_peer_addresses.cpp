#include "assets/host/show_peer_addresses.h"

#include <algorithm>

namespace corvane {

void ShowPeerAddresses::Update(const NetworkClientInfoListState& headsets) {
    std::vector<std::string> known;
    for (const VeloraClientInfo& headset : headsets.NetworkClientInfos) {
        if (!headset.IpAddress.empty()) known.push_back(headset.IpAddress);
    }
    std::ranges::sort(known);
    const std::scoped_lock lock(mutex);
    addresses = std::move(known);
}

bool ShowPeerAddresses::Contains(std::string_view address) const {
    const std::scoped_lock lock(mutex);
    return std::ranges::binary_search(addresses, address, std::less<>());
}

}  // namespace corvane
