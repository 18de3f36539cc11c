#include "assets/host/show_peer_addresses.h"

#include <algorithm>

#include "net/server/network_client_management.h"

namespace corvane {

void ShowPeerAddresses::Update(const NetworkClientInfoListState& headsets) {
    std::vector<std::string> nowConnected, nowRemembered;
    for (const VeloraClientInfo& headset : headsets.NetworkClientInfos) {
        // A discovery request from anywhere puts an entry in the list, with an address of the sender's choosing: only
        // a headset that identified itself, or the address that a remembered one was remembered with, is the show's.
        if (headset.ConnectionStatus == ConnectionStatus::Connected && !headset.IpAddress.empty()) {
            nowConnected.push_back(headset.IpAddress);
        }
        if (!headset.IsFlaggedForAutoConnect) continue;
        if (auto address = NetworkClientManagement::PersistedAddressOf(headset.ClientId)) {
            nowRemembered.push_back(std::move(*address));
        }
    }
    std::ranges::sort(nowConnected);
    std::ranges::sort(nowRemembered);
    const std::scoped_lock lock(mutex);
    connected = std::move(nowConnected);
    remembered = std::move(nowRemembered);
}

HttpAdmission::Standing ShowPeerAddresses::StandingOf(std::string_view address) const {
    const std::scoped_lock lock(mutex);
    if (std::ranges::binary_search(remembered, address, std::less<>())) return HttpAdmission::Standing::Remembered;
    if (std::ranges::binary_search(connected, address, std::less<>())) return HttpAdmission::Standing::ShowPeer;
    return HttpAdmission::Standing::Stranger;
}

}  // namespace corvane
