// Counts the places of the HTTP listener by the address that holds them and its standing, so that neither strangers,
// however many addresses they take, nor devices that identify themselves, however many they are, hold the places that
// this device and the show's headsets need. The listener guards it.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace corvane {

struct HttpListenerLimits {
    // Each place holds a socket and, while it answers, the file that it sends.
    static constexpr int FilesPerPlace = 2;

    // This device's own addresses together: its own synchronisers, and a fetch of its own now and then.
    int OwnPlaces = 64;
    // An address that holds an identified connection, or that a remembered headset was remembered with, holds no more
    // than a headset at its busiest; the owner of the listener knows how many that is.
    int ShowPeerPlacesPerAddress = 16;
    // All such addresses together: a large fleet, each at its busiest. Anyone may identify, so those that are not
    // remembered hold at most half of it together, which is what a thousand devices that identify can take; the
    // remembered headsets, whom the operator chose, always find the other half.
    int ShowPeerPlaces = 1024;
    // An address that is neither this device's nor one of the show's holds no more than a headset at its busiest.
    int StrangerPlacesPerAddress = 16;
    // All strangers together. Each place costs a connection's buffer and a file, so this bounds what they can take.
    int StrangerPlaces = 512;
    // The headsets' connections that get a thread of their own, which sends files in large pieces; beyond these, they
    // share the strangers' threads. Those of headsets that are not remembered have at most half of them, and this
    // device's own connections always have one.
    int ShowPeerThreads = 512;
    // The threads that all strangers' connections share, and the headsets' beyond theirs: one for each core, up to
    // this. Each waits on many connections at once.
    unsigned StrangerThreads = 16;
    // A connection's buffer: its request head must fit in it, or the answer is an error.
    std::size_t RequestHeadBytes = 32 << 10;
    // From the connection's start, however slowly it trickles in, a stranger's request must have arrived whole within
    // this; this device's and the headsets' have as long as a lossy link may need, resending a lost segment a few
    // times.
    std::chrono::milliseconds StrangerPatience = std::chrono::seconds(5);
    std::chrono::milliseconds ShowPatience = std::chrono::seconds(60);
    // A connection on which nothing was received or sent for this long is closed: a request that never ends, and an
    // answer that its client does not read. Long enough for a headset that walks out of the Wi-Fi's reach and back
    // during a download.
    std::chrono::seconds IdlePatience = std::chrono::seconds(60);
    // What each connection may hold in the system's send buffer (as asked of it; the system doubles it for its own
    // accounting and may pass it by one segment). This device's own connections send fastest, over loopback.
    int OwnSendBufferBytes = 256 << 10;
    int ShowPeerSendBufferBytes = 32 << 10;
    int StrangerSendBufferBytes = 16 << 10;
    // A connection that cannot be accepted (for want of files or memory) is told at once; the same failure again within
    // this is counted, and told in one line when it has passed.
    std::chrono::seconds AcceptFailureFold = std::chrono::seconds(10);

    // These limits with no more places than `files` open files can hold: strangers give way first, down to one
    // address's worth (or a quarter of what is left beside this device's own, if that is less), then the headsets,
    // and this device's own last.
    HttpListenerLimits FittedTo(long files) const;
    // The most that all connections together may hold in send buffers.
    std::int64_t SendBufferBound() const;
};

class HttpAdmission final {
public:
    // A headset of the show is remembered when its address is the one that the operator's flag remembered it with.
    enum class Standing { Own, Remembered, ShowPeer, Stranger };

    static bool IsShowPeer(Standing standing) {
        return standing == Standing::Remembered || standing == Standing::ShowPeer;
    }

    explicit HttpAdmission(const HttpListenerLimits& limits) : limits(limits) {}

    bool HasRoom(Standing standing, std::uint32_t address) const;
    // Takes a place when there is room; what is taken is given back with the same standing.
    bool Take(Standing standing, std::uint32_t address);
    void Give(Standing standing, std::uint32_t address);

private:
    struct Held {
        int AsShowPeer = 0;
        int AsStranger = 0;
    };

    const HttpListenerLimits limits;
    std::unordered_map<std::uint32_t, Held> held;
    int heldByOwn = 0;
    int heldByShowPeers = 0;  // Remembered or not.
    int heldByUnremembered = 0;
    int heldByStrangers = 0;
};

}  // namespace corvane
