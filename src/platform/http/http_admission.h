// Counts the places of the HTTP listener by the address that holds them, so that strangers, however many addresses
// they take, never hold the places that this device and the show's headsets need. The listener guards it.
#pragma once

#include <chrono>
#include <cstdint>
#include <unordered_map>

namespace corvane {

struct HttpListenerLimits {
    // A ceiling for every address, this device's and the headsets' too: far beyond what a headset ever asks at once.
    int PlacesPerAddress = 64;
    // An address that is neither this device's nor one of the show's holds no more than a headset at its busiest.
    int StrangerPlacesPerAddress = 16;
    // All strangers together. Each place costs a connection's buffer and a file, so this bounds what they can take.
    int StrangerPlaces = 512;
    // Connections of this device and the show's headsets that get a thread of their own, which sends files in large
    // pieces; beyond these, they share the strangers' threads. A show's headsets need a few each.
    int ConnectionThreads = 512;
    // From the connection's start, however slowly it trickles in, a request must have arrived whole within this.
    std::chrono::milliseconds RequestPatience = std::chrono::seconds(5);
};

class HttpAdmission final {
public:
    enum class Standing { Own, ShowPeer, Stranger };

    explicit HttpAdmission(const HttpListenerLimits& limits) : limits(limits) {}

    bool HasRoom(Standing standing, std::uint32_t address) const;
    // Takes a place when there is room; what is taken is given back with the same standing.
    bool Take(Standing standing, std::uint32_t address);
    void Give(Standing standing, std::uint32_t address);

private:
    struct Held {
        int All = 0;
        int AsStranger = 0;
    };

    const HttpListenerLimits limits;
    std::unordered_map<std::uint32_t, Held> held;
    int heldByStrangers = 0;
};

}  // namespace corvane
