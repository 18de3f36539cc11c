// The content of the active brand domains, as if they were one, and the questions that others ask about it.
#pragma once

#include <filesystem>

#include "engine/streams/value_stream.h"
#include "model/domain/domain_settings.h"

namespace corvane {

// Never null. Its records are those of the known domains, so pointers to them outlast the view.
using DomainView = std::shared_ptr<const IDomain>;

class IContentManager {
public:
    virtual ~IContentManager() = default;

    virtual DomainView DomainSettings() const = 0;
    // A new view for every change of the domain state, also when the ids are the same.
    virtual const ValueStream<DomainView>& DomainSubject() const = 0;
    // Active or not.
    virtual const SharedList<corvane::DomainSettings>& KnownDomains() const = 0;
    virtual std::vector<std::filesystem::path> FilterByKnownDomains(
        std::vector<std::filesystem::path> filePaths) const = 0;

    // By brand, then by name, with the maker's own brand last.
    virtual SharedList<VehicleSettings> GetSortedAvailableVehicles() const = 0;

    // These are empty for whatever belongs to no active domain.
    virtual std::string GetVehicleDomainId(const NullableString& vehicleId) const = 0;
    virtual SharedList<GroundInfo> GetGroundsByDomain(const std::string& domainId) const = 0;
    virtual SharedList<VirtualDisplayInfo> GetVirtualDisplaysByDomain(const std::string& domainId) const = 0;
    virtual SharedList<GroundInfo> GetGroundsByVehicle(const NullableString& vehicleId) const = 0;
    virtual SharedList<VirtualDisplayInfo> GetVirtualDisplaysByVehicle(const NullableString& vehicleId) const = 0;
};

}  // namespace corvane
