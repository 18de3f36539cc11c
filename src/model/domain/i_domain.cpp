#include "model/domain/i_domain.h"

#include "core/utilities/collections.h"
#include "core/utilities/find_first.h"

namespace corvane {

namespace {

template <class Record>
const Record* FindShared(const SharedList<Record>& records, auto field, const auto& value) {
    const auto* found = FindFirst(records, field, value);
    return found ? found->get() : nullptr;
}

}  // namespace

std::vector<ResourceLocation> IDomain::FilterRelevantLocations(const std::vector<ResourceLocation>& locations) const {
    std::vector<std::string> names = AddressableAssets();
    for (const auto& vehicle : AvailableVehicles()) names.push_back(vehicle->AddressableGroupName);

    std::vector<ResourceLocation> relevant = locations;
    std::erase_if(relevant, [&](const ResourceLocation& location) {
        return ArrayExtensions::GetIndexOfElementContainedIn(names, location.InternalId) < 0;
    });
    return relevant;
}

const VehicleSettings* IDomain::GetVehicleSettings(const NullableString& vehicleId) const {
    return FindShared(AvailableVehicles(), &VehicleSettings::VehicleId, vehicleId);
}

const EnvironmentIlluminationInfo* IDomain::GetEnvironmentIlluminationByType(EnvironmentIlluminationType type) const {
    return FindShared(EnvironmentIlluminations(), &EnvironmentIlluminationInfo::Type, type);
}

const SkyboxInfo* IDomain::GetSkyboxById(const NullableString& skyboxId) const {
    return FindShared(Skyboxes(), &SkyboxInfo::SkyboxId, skyboxId);
}

const GroundInfo* IDomain::GetGroundById(const NullableString& groundId) const {
    return FindShared(Grounds(), &GroundInfo::GroundId, groundId);
}

const VirtualDisplayInfo* IDomain::GetVirtualDisplayById(const NullableString& virtualDisplayId) const {
    return FindShared(VirtualDisplays(), &VirtualDisplayInfo::VirtualDisplayId, virtualDisplayId);
}

BackgroundMusicInfo IDomain::GetBackgroundMusicById(const NullableString& backgroundMusicId) const {
    const auto* music = FindFirst(BackgroundMusicInfos(), &BackgroundMusicInfo::BackgroundMusicId, backgroundMusicId);
    return music ? *music : BackgroundMusicInfo{};
}

}  // namespace corvane
