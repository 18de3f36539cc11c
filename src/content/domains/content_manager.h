// Rebuilds the merged view of the domains whenever the show state says which of them are active.
#pragma once

#include "content/domains/domain_collection.h"
#include "content/domains/i_content_manager.h"
#include "engine/lifetime/service.h"

namespace corvane {

// The rebuilt state lives in four fields that SetActiveDomains replaces together. Views already
// handed out are left as they were, since every change makes a new collection.
class ContentManager final : public Service, public IContentManager {
public:
    // Compared with a vehicle's brand letter for letter, to put those vehicles last.
    static constexpr std::string_view ZevrBrandName = "ZEVR";

    explicit ContentManager(SharedList<corvane::DomainSettings> knownDomains);

    // Replaces the whole active set rather than adding to it. Ids that no known domain has are
    // ignored.
    void SetActiveDomains(std::vector<std::string> domainIds);
    std::vector<std::string> GetKnownDomainIds() const;

    DomainView DomainSettings() const override { return activeDomainCollection; }
    const ValueStream<DomainView>& DomainSubject() const override { return domainSubject; }
    const SharedList<corvane::DomainSettings>& KnownDomains() const override { return knownDomains; }
    std::vector<std::filesystem::path> FilterByKnownDomains(
        std::vector<std::filesystem::path> filePaths) const override;
    SharedList<VehicleSettings> GetSortedAvailableVehicles() const override { return sortedAvailableVehicles; }
    std::string GetVehicleDomainId(const NullableString& vehicleId) const override;
    SharedList<GroundInfo> GetGroundsByDomain(const std::string& domainId) const override;
    SharedList<VirtualDisplayInfo> GetVirtualDisplaysByDomain(const std::string& domainId) const override;
    SharedList<GroundInfo> GetGroundsByVehicle(const NullableString& vehicleId) const override;
    SharedList<VirtualDisplayInfo> GetVirtualDisplaysByVehicle(const NullableString& vehicleId) const override;

private:
    const SharedList<corvane::DomainSettings> knownDomains;
    // The ids as they were given; GetVehicleDomainId selects with them again at each call.
    std::vector<std::string> activeDomainIds;
    // Held by its concrete type because the per-domain maps are not part of the IDomain overrides.
    std::shared_ptr<const DomainCollection> activeDomainCollection = DomainCollection::Empty();
    // Sorted once per change, so that asking for it costs a copy and no sorting.
    SharedList<VehicleSettings> sortedAvailableVehicles;
    ValueStream<DomainView> domainSubject{DomainCollection::Empty()};
};

}  // namespace corvane
