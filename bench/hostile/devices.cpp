/*
 * Runs the tablet's and the headsets' real scenes, each with a callback that mirrors its state
 * into a Watch and obeys requests found there. A wanted marker is taken by the tablet, stamped
 * with the time and requested as the vehicle's rotation. A headset that finds the new rotation in
 * its own store stamps it in turn. The two times give the delay.
 */
#include "hostile/devices.h"

#include <malloc.h>

#include <charconv>

#include "apps/control/control_scene.h"
#include "apps/headset/headset_scene.h"
#include "assets/video/video_media_syncer.h"
#include "hostile/watch.h"
#include "net/server/state_sharing_proxy.h"
#include "net/wire/message_codec.h"
#include "show/show.h"
#include "state/i_action_map.h"
#include "state/network/client_contracts.h"
#include "state/orin_redux.h"

namespace corvane::Bench {
namespace {

// Hashes the encoded form, so the tablet and a headset can be compared by one number instead of by
// their whole state.
std::size_t HashOfSharedState() {
    const auto bytes = EncodeMessage(SharedStateOf(OrinRedux::State()));
    return std::hash<std::string>()(std::string(bytes.begin(), bytes.end()));
}

void TrimWhenAsked(Watch& watch) {
    if (const int wanted = watch.WantedTrims; wanted != watch.Trims) {
        malloc_trim(0);
        // Set only after the trim, so a watcher that sees the counts agree knows the memory has
        // been given back.
        watch.Trims = wanted;
    }
}

// The number of headset-N, or 0 for another id.
int HeadsetNumber(std::string_view clientId) {
    constexpr std::string_view Prefix = "headset-";
    int number = 0;
    if (!clientId.starts_with(Prefix)) return 0;
    const auto digits = clientId.substr(Prefix.size());
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole rest has to be digits: "headset-12" gives 12, while "headset-12x" and "headset-"
    // give 0.
    return error == std::errc() && end == digits.data() + digits.size() && number <= MaxHeadsets ? number : 0;
}

int LastNumberOf(std::string_view address) {
    int number = 0;
    const auto dot = address.rfind('.');
    if (dot == std::string_view::npos) return 0;
    std::from_chars(address.data() + dot + 1, address.data() + address.size(), number);
    return number;
}

void ListHeadsets(Watch& watch) {
    const auto& clients = OrinRedux::State().NetworkClientInfoListState.NetworkClientInfos;
    // Collected here first and then copied slot by slot, so a headset that has left goes back to 0
    // and one that stays never shows a passing 0. The index is the headset's number, hence the
    // extra slot.
    std::array<int, MaxHeadsets + 1> hosts{};
    std::array<int, MaxHeadsets + 1> syncs{};
    for (const auto& client : clients) {
        if (const int number = HeadsetNumber(client.ClientId);
            number != 0 && client.ConnectionStatus == ConnectionStatus::Connected) {
            hosts.at(number) = LastNumberOf(client.IpAddress);
            syncs.at(number) = static_cast<int>(client.AssetSyncStatus);
        }
    }
    for (int number = 0; number <= MaxHeadsets; ++number) {
        watch.HeadsetHosts.at(number) = hosts.at(number);
        watch.HeadsetSync.at(number) = syncs.at(number);
    }
    // Counts every listed client, also those that are not connected or have another kind of id.
    watch.ListedHeadsets = static_cast<int>(clients.size());
}

}  // namespace

int PlayTablet(const std::filesystem::path& device) {
    auto& watch = Watch::Of(device);
    return RunDevice(device, BuildControlScene, [&] {
        // The frame's changes have been published by now.
        watch.StateHash = HashOfSharedState();
        ListHeadsets(watch);
        // The exchange takes a marker and clears it in one step, so each is requested once. Zero
        // means that none is wanted.
        if (const int marker = watch.WantedMarker.exchange(0)) {
            // Taken before the request, so the delay includes the tablet's own handling.
            watch.RequestedAt = Clock::RealTime().count();
            ServiceLocator::Get<IActionMap>().RequestSetVehicleOriginRotationY(static_cast<float>(marker));
        }
        TrimWhenAsked(watch);
    });
}

int PlayHeadset(const std::filesystem::path& device) {
    auto& watch = Watch::Of(device);
    return RunDevice(device, BuildHeadsetScene, [&] {
        const bool isConnected =
            ServiceLocator::Get<INetworkClient>().ClientState().ConnectionState == ConnectionStatus::Connected;
        // Zero stands for a headset that is not connected, whose store may hold an old state.
        watch.StateHash = isConnected ? HashOfSharedState() : 0;
        watch.VideoSync = static_cast<int>(ServiceLocator::Get<VideoMediaSyncer>().SyncStatus().Value());
        if (const int marker = static_cast<int>(OrinRedux::State().VehicleState.OriginRotationY);
            marker != watch.Marker) {
            // The time goes first, so whoever sees the new marker finds the time that belongs to
            // it. The comparison above keeps later frames from moving it.
            watch.MarkedAt = Clock::RealTime().count();
            watch.Marker = marker;
        }
        TrimWhenAsked(watch);
    });
}

}  // namespace corvane::Bench
