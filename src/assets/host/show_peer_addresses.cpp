#include "assets/host/show_peer_addresses.h"

#include <algorithm>

#include "net/server/network_client_management.h"

namespace corvane {

void ShowPeerAddresses::Update(const NetworkClientInfoListState& headsets) {
    std::vector<std::string> known;
    for (const VeloraClientInfo& headset : headsets.NetworkClientInfos) {
        // A discovery request from anywhere puts an entry in the list, with an address of the sender's choosing: only
        // a headset that identified itself, or the address that a remembered one was remembered with, is the show's.
        if (headset.ConnectionStatus == ConnectionStatus::Connected && !headset.IpAddress.empty()) {
            known.push_back(headset.IpAddress);
        }
        if (!headset.IsFlaggedForAutoConnect) continue;
        if (auto remembered = NetworkClientManagement::PersistedAddressOf(headset.ClientId)) {
            known.push_back(std::move(*remembered));
        }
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
