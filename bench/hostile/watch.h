// What the hostile benchmark shares with each process that it starts: the devices and the hostile peer.
#pragma once

#include <array>
#include <atomic>
#include <filesystem>

namespace corvane::Bench {

constexpr int MaxHeadsets = 16;

struct Watch {
    // Of the eight shared sub-states; 0 while a headset is not connected.
    std::atomic<std::size_t> StateHash;
    // A headset: the vehicle's rotation that it has last, and the real time at which it arrived.
    std::atomic<int> Marker;
    std::atomic<double> MarkedAt;
    // The tablet: a rotation to ask for at the end of its next frame, and the real time at which it did.
    std::atomic<int> WantedMarker;
    std::atomic<double> RequestedAt;
    // The tablet: for headset N, the last number of the address under which it is connected, or 0.
    std::array<std::atomic<int>, MaxHeadsets + 1> HeadsetHosts;
    // The tablet: for headset N, its AssetSyncStatus in the list of headsets. A headset: its videos' sync status.
    std::array<std::atomic<int>, MaxHeadsets + 1> HeadsetSync;
    std::atomic<int> VideoSync;
    // The tablet: the length of its list of headsets.
    std::atomic<int> ListedHeadsets;
    // A device hands the allocator's free memory back when asked, and counts each time it has done so.
    std::atomic<int> WantedTrims;
    std::atomic<int> Trims;
    // The hostile peer: set once its attack is in full swing; it ends the attack when told.
    std::atomic<bool> IsAttacking;
    std::atomic<bool> ShouldStop;

    // A file in the folder, mapped into this process for as long as it lasts.
    static Watch& Of(const std::filesystem::path& folder);
};

}  // namespace corvane::Bench
