// The read-only view of a brand domain, one customer's part of the content, or of several of them merged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/environment/environment_records.h"
#include "model/nullable_string.h"
#include "model/vehicle/vehicle_settings.h"
#include "platform/bundles/catalog.h"

namespace corvane {

// Domains share records with each other and with their merged view. No entry is null.
template <class T>
using SharedList = std::vector<std::shared_ptr<const T>>;

class IDomain {
public:
    virtual ~IDomain() = default;

    virtual std::string DomainId() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual bool IsDomainPlus() const = 0;
    virtual bool CollapsibleTriggerMenuDisabled() const = 0;
    virtual const std::vector<BackgroundMusicInfo>& BackgroundMusicInfos() const = 0;
    virtual NullableString DefaultBackgroundMusicId() const = 0;
    virtual const std::vector<std::string>& VideoClipPaths() const = 0;
    virtual const SharedList<VehicleSettings>& AvailableVehicles() const = 0;
    virtual const SharedList<EnvironmentIlluminationInfo>& EnvironmentIlluminations() const = 0;
    virtual const SharedList<SkyboxInfo>& Skyboxes() const = 0;
    virtual NullableString DefaultSkyboxId() const = 0;
    virtual const SharedList<GroundInfo>& Grounds() const = 0;
    virtual const SharedList<VirtualDisplayInfo>& VirtualDisplays() const = 0;
    // Names of bundle content that belongs to the domain besides its vehicles.
    virtual std::vector<std::string> AddressableAssets() const = 0;
    virtual const std::vector<std::string>& TriggerGroupsOrder() const = 0;

    // The locations whose internal id contains the name of an addressable asset or of a vehicle's group.
    virtual std::vector<ResourceLocation> FilterRelevantLocations(const std::vector<ResourceLocation>& locations) const;

    // Each gives the first match in the lists above, or null; for music, the empty record.
    virtual const VehicleSettings* GetVehicleSettings(const NullableString& vehicleId) const;
    virtual const EnvironmentIlluminationInfo* GetEnvironmentIlluminationByType(EnvironmentIlluminationType type) const;
    virtual const SkyboxInfo* GetSkyboxById(const NullableString& skyboxId) const;
    virtual const GroundInfo* GetGroundById(const NullableString& groundId) const;
    virtual const VirtualDisplayInfo* GetVirtualDisplayById(const NullableString& virtualDisplayId) const;
    virtual BackgroundMusicInfo GetBackgroundMusicById(const NullableString& backgroundMusicId) const;
};

}  // namespace corvane
