/*
 * Keeps one merged view of the active domains and answers questions about it. Each domain state
 * runs through SetActiveDomains, which rebuilds the collection and the sorted vehicle list, stores
 * both and then publishes the view. Lookups by vehicle first find the vehicle's domain and then
 * use the lookups by domain, which read the collection's per-domain maps. The known domains stay
 * fixed, so a state can only choose among them.
 */
#include "content/domains/content_manager.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "content/domains/content_helper.h"
#include "core/logging/debug_console.h"
#include "core/utilities/collections.h"
#include "platform/bundles/asset_string_util.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

// Orders as a reader would: letter case and accents only break ties.
using CollationKey = std::pair<std::string, std::string>;

// The folded text comes first and the original second: "Évora" and "evora" share the first part,
// and only then does the original spelling decide.
CollationKey KeyOf(const std::string& text) {
    return {StringExtensions::ToLower(AssetStringUtil::RemoveDiacritics(text)), text};
}

// Sorts by inserting into a multimap, because vehicles with equal brand and name must all survive;
// a plain map would drop all but one.
SharedList<VehicleSettings> InDisplayOrder(const SharedList<VehicleSettings>& vehicles) {
    std::multimap<std::tuple<bool, CollationKey, CollationKey>, std::shared_ptr<const VehicleSettings>> ordered;
    for (const auto& vehicle : vehicles) {
        // False sorts before true, so this flag outranks the brand name and moves these vehicles
        // to the end.
        const bool isOwnBrand = vehicle->Brand == ContentManager::ZevrBrandName;
        ordered.emplace(std::tuple(isOwnBrand, KeyOf(vehicle->Brand), KeyOf(vehicle->DisplayName)), vehicle);
    }
    SharedList<VehicleSettings> sorted;
    for (const auto& [key, vehicle] : ordered) sorted.push_back(vehicle);
    return sorted;
}

}  // namespace

ContentManager::ContentManager(SharedList<corvane::DomainSettings> knownDomains)
    : knownDomains(std::move(knownDomains)) {
    Observe(&VeloraState::DomainState).Subscribe(Lifetime(), [this](const DomainState& state) {
        SetActiveDomains(state.ActiveDomainIds);
    });
}

void ContentManager::SetActiveDomains(std::vector<std::string> domainIds) {
    activeDomainIds = std::move(domainIds);
    activeDomainCollection = DomainCollector::CreateCollection(knownDomains, activeDomainIds);
    sortedAvailableVehicles = InDisplayOrder(activeDomainCollection->AvailableVehicles());
    // Published last: a subscriber that turns back to this manager already finds the new
    // collection and vehicle list.
    domainSubject.Set(activeDomainCollection);

    std::vector<std::string> names;
    // The names come from the domains themselves, since a collection merged from several has no
    // display name of its own.
    for (const auto& domain : DomainCollector::Select(knownDomains, activeDomainIds))
        names.push_back(domain->DisplayName());
    DebugConsole::LogSuccess(LogScope::Assets, fmt::format("Updated domain collection: {}", fmt::join(names, ",")));
}

std::vector<std::string> ContentManager::GetKnownDomainIds() const {
    std::vector<std::string> ids;
    for (const auto& domain : knownDomains) ids.push_back(domain->DomainId());
    return ids;
}

// Works on its own copy of the list and keeps the order. Several files of one domain all stay:
// "<id>.zip" and "<id> (2).zip" both yield <id>.
std::vector<std::filesystem::path> ContentManager::FilterByKnownDomains(
    std::vector<std::filesystem::path> filePaths) const {
    const auto ids = GetKnownDomainIds();
    std::erase_if(filePaths,
                  [&](const auto& path) { return std::ranges::count(ids, ContentHelper::ExtractDomainId(path)) == 0; });
    return filePaths;
}

// Searches in the order of the known domains, not of the active ids, so the earliest known domain
// wins if two share a vehicle.
std::string ContentManager::GetVehicleDomainId(const NullableString& vehicleId) const {
    for (const auto& domain : DomainCollector::Select(knownDomains, activeDomainIds)) {
        if (domain->GetVehicleSettings(vehicleId)) return domain->DomainId();
    }
    return "";
}

SharedList<GroundInfo> ContentManager::GetGroundsByDomain(const std::string& domainId) const {
    return DictionaryExtensions::TryGetValueOrDefault(activeDomainCollection->DomainGrounds(), domainId);
}

SharedList<VirtualDisplayInfo> ContentManager::GetVirtualDisplaysByDomain(const std::string& domainId) const {
    return DictionaryExtensions::TryGetValueOrDefault(activeDomainCollection->DomainVirtualDisplays(), domainId);
}

SharedList<GroundInfo> ContentManager::GetGroundsByVehicle(const NullableString& vehicleId) const {
    return GetGroundsByDomain(GetVehicleDomainId(vehicleId));
}

SharedList<VirtualDisplayInfo> ContentManager::GetVirtualDisplaysByVehicle(const NullableString& vehicleId) const {
    return GetVirtualDisplaysByDomain(GetVehicleDomainId(vehicleId));
}

}  // namespace corvane
