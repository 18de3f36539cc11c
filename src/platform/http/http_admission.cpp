/*
 * Limits how many connections a listener holds, by standing and by address. Take counts a
 * connection in if HasRoom agrees, and Give has to follow once for each successful Take, with the
 * same standing and address, or the counts drift. FittedTo shrinks the limits to the number of
 * files available.
 */
#include "platform/http/http_admission.h"

#include <algorithm>

namespace corvane {
namespace {

// What the system may queue beyond a socket's send buffer: the one segment that it was filling when the buffer ran
// full.
constexpr std::int64_t LargestSegmentBytes = 64 << 10;

// A place with a buffer of 16384 bytes counts 2 * 16384 + 65536 = 98304. The 64-bit operand keeps
// the product from overflowing an int.
std::int64_t Held(int places, int sendBufferBytes) {
    return places * (2 * std::int64_t{sendBufferBytes} + LargestSegmentBytes);
}

}  // namespace

HttpListenerLimits HttpListenerLimits::FittedTo(long files) const {
    HttpListenerLimits fitted = *this;
    const long places = std::max(0L, files / FilesPerPlace);
    fitted.OwnPlaces = static_cast<int>(std::min<long>(OwnPlaces, places));
    const long rest = places - fitted.OwnPlaces;
    // Own places are served first, then a minimum for strangers, then show peers. With 30 places
    // and limits of 8 own, 40 peers and 20 strangers at 4 per address, 22 remain after the own
    // ones; strangers get min(4, 20, 5) = 4 and peers the other 18.
    const long strangersAtLeast = std::min<long>({StrangerPlacesPerAddress, StrangerPlaces, rest / 4});
    fitted.StrangerPlaces = static_cast<int>(std::clamp<long>(rest - ShowPeerPlaces, strangersAtLeast, StrangerPlaces));
    fitted.ShowPeerPlaces = static_cast<int>(std::min<long>(ShowPeerPlaces, rest - fitted.StrangerPlaces));
    return fitted;
}

std::int64_t HttpListenerLimits::SendBufferBound() const {
    return Held(OwnPlaces, OwnSendBufferBytes) + Held(ShowPeerPlaces, ShowPeerSendBufferBytes) +
           Held(StrangerPlaces, StrangerSendBufferBytes);
}

bool HttpAdmission::HasRoom(Standing standing, std::uint32_t address) const {
    const auto found = held.find(address);
    const Held places = found == held.end() ? Held{} : found->second;
    switch (standing) {
        case Standing::Own: return heldByOwn < limits.OwnPlaces;
        case Standing::Remembered:
            return places.AsShowPeer < limits.ShowPeerPlacesPerAddress && heldByShowPeers < limits.ShowPeerPlaces;
        case Standing::ShowPeer:
            // Peers that are not remembered may fill only half of the peer places, rounded down,
            // so they cannot keep remembered ones out: of 9 places they get 4.
            return places.AsShowPeer < limits.ShowPeerPlacesPerAddress && heldByShowPeers < limits.ShowPeerPlaces &&
                   heldByUnremembered < limits.ShowPeerPlaces / 2;
        case Standing::Stranger:
            return places.AsStranger < limits.StrangerPlacesPerAddress && heldByStrangers < limits.StrangerPlaces;
    }
    return false;
}

bool HttpAdmission::Take(Standing standing, std::uint32_t address) {
    if (!HasRoom(standing, address)) return false;
    if (standing == Standing::Own) return ++heldByOwn, true;
    // This creates the entry, so it has to come after the test: a refused address leaves nothing
    // in the map.
    Held& places = held[address];
    if (IsShowPeer(standing)) ++places.AsShowPeer, ++heldByShowPeers;
    if (standing == Standing::ShowPeer) ++heldByUnremembered;
    if (standing == Standing::Stranger) ++places.AsStranger, ++heldByStrangers;
    return true;
}

void HttpAdmission::Give(Standing standing, std::uint32_t address) {
    if (standing == Standing::Own) return void(--heldByOwn);
    const auto found = held.find(address);
    if (found == held.end()) return;
    Held& places = found->second;
    if (IsShowPeer(standing)) --places.AsShowPeer, --heldByShowPeers;
    if (standing == Standing::ShowPeer) --heldByUnremembered;
    if (standing == Standing::Stranger) --places.AsStranger, --heldByStrangers;
    // Dropping an address with its last place keeps the map no larger than the number of places
    // held.
    if (places.AsShowPeer == 0 && places.AsStranger == 0) held.erase(found);
}

}  // namespace corvane
