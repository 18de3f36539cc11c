#include "platform/http/http_admission.h"

namespace corvane {

bool HttpAdmission::HasRoom(Standing standing, std::uint32_t address) const {
    const auto found = held.find(address);
    const Held places = found == held.end() ? Held{} : found->second;
    if (places.All >= limits.PlacesPerAddress) return false;
    return standing != Standing::Stranger ||
           (places.AsStranger < limits.StrangerPlacesPerAddress && heldByStrangers < limits.StrangerPlaces);
}

bool HttpAdmission::Take(Standing standing, std::uint32_t address) {
    if (!HasRoom(standing, address)) return false;
    Held& places = held[address];
    ++places.All;
    if (standing == Standing::Stranger) ++places.AsStranger, ++heldByStrangers;
    return true;
}

void HttpAdmission::Give(Standing standing, std::uint32_t address) {
    const auto found = held.find(address);
    if (found == held.end()) return;
    Held& places = found->second;
    --places.All;
    if (standing == Standing::Stranger) --places.AsStranger, --heldByStrangers;
    if (places.All == 0) held.erase(found);
}

}  // namespace corvane
