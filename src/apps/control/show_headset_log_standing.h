// Tells the log which devices are the show's headsets, so that the lines they cause stand above strangers' lines:
// those connected now and those remembered for auto-connect, as the asset host counts them. What the tablet's own
// addresses cause (its own synchronisers fetch from its asset host) stands with its own lines.
#pragma once

#include <algorithm>
#include <atomic>
#include <string>
#include <vector>

#include "assets/host/show_peer_addresses.h"
#include "core/logging/application_log_collector.h"
#include "engine/lifetime/service.h"

namespace corvane {

class ShowHeadsetLogStanding final : public Service, public ApplicationLogCollector::IShowHeadsets {
public:
    ShowHeadsetLogStanding();
    ~ShowHeadsetLogStanding() override { ApplicationLogCollector::SetShowHeadsets(nullptr); }

    bool IsOwn(std::string_view address) const override {
        return std::ranges::find(ownAddresses, address) != ownAddresses.end();
    }
    bool IsShowHeadset(std::string_view address) const override {
        return HttpAdmission::IsShowPeer(headsets.StandingOf(address));
    }
    bool IsRemembered(std::string_view address) const override {
        return headsets.StandingOf(address) == HttpAdmission::Standing::Remembered;
    }
    std::uint64_t Version() const override { return version.load(); }

private:
    void OnDisposed() override { ApplicationLogCollector::SetShowHeadsets(nullptr); }

    const std::vector<std::string> ownAddresses;
    ShowPeerAddresses headsets;
    std::atomic<std::uint64_t> version = 0;
};

}  // namespace corvane
