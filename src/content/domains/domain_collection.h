// Several domains merged into one view that never changes.
#pragma once

#include <map>

#include "model/domain/domain_settings.h"

namespace corvane {

// Built in one go from a filled Content and read through const getters. The references they return
// point into this object, so a caller must keep the collection alive while using them.
class DomainCollection final : public IDomain {
public:
    // The open form of a collection: it can be filled step by step and is then moved into the
    // collection.
    struct Content {
        // CreateCollection sets this and the display name for a single selected domain only;
        // otherwise both stay empty.
        std::string DomainId;
        std::string DisplayName;
        std::vector<std::string> AddressableAssets;
        // In the order of the selected domains, each object once.
        SharedList<VehicleSettings> AvailableVehicles;
        std::vector<BackgroundMusicInfo> BackgroundMusicInfos;
        SharedList<EnvironmentIlluminationInfo> EnvironmentIlluminations;
        // One record per ground id, the first one met.
        SharedList<GroundInfo> Grounds;
        SharedList<SkyboxInfo> Skyboxes;
        SharedList<VirtualDisplayInfo> VirtualDisplays;
        // Unmerged, unlike the list above: two domains with the same ground id each keep their own
        // record here.
        std::map<std::string, SharedList<GroundInfo>> DomainGrounds;
        std::map<std::string, SharedList<VirtualDisplayInfo>> DomainVirtualDisplays;
        std::vector<std::string> VideoClipPaths;
        // Taken from one domain as a whole, never mixed from several.
        std::vector<std::string> TriggerGroupsOrder;
        bool IsPlusDomain = false;
        bool CollapsibleTriggerMenuDisabled = false;
        // Both defaults start as empty text rather than null, which is what a view without domains
        // shows.
        NullableString DefaultBackgroundMusicId = "";
        NullableString DefaultSkyboxId = "";
    };

    explicit DomainCollection(Content content) : content(std::move(content)) {}

    // Stands until the first domain state arrives.
    static const std::shared_ptr<const DomainCollection>& Empty();

    std::string DomainId() const override { return content.DomainId; }
    std::string DisplayName() const override { return content.DisplayName; }
    bool IsDomainPlus() const override { return content.IsPlusDomain; }
    bool CollapsibleTriggerMenuDisabled() const override { return content.CollapsibleTriggerMenuDisabled; }
    const std::vector<BackgroundMusicInfo>& BackgroundMusicInfos() const override {
        return content.BackgroundMusicInfos;
    }
    NullableString DefaultBackgroundMusicId() const override { return content.DefaultBackgroundMusicId; }
    const std::vector<std::string>& VideoClipPaths() const override { return content.VideoClipPaths; }
    const SharedList<VehicleSettings>& AvailableVehicles() const override { return content.AvailableVehicles; }
    const SharedList<EnvironmentIlluminationInfo>& EnvironmentIlluminations() const override {
        return content.EnvironmentIlluminations;
    }
    const SharedList<SkyboxInfo>& Skyboxes() const override { return content.Skyboxes; }
    NullableString DefaultSkyboxId() const override { return content.DefaultSkyboxId; }
    const SharedList<GroundInfo>& Grounds() const override { return content.Grounds; }
    const SharedList<VirtualDisplayInfo>& VirtualDisplays() const override { return content.VirtualDisplays; }
    // Returns a copy, where the other lists are references into this object.
    std::vector<std::string> AddressableAssets() const override { return content.AddressableAssets; }
    const std::vector<std::string>& TriggerGroupsOrder() const override { return content.TriggerGroupsOrder; }

    // Each domain's own lists, by its id.
    const auto& DomainGrounds() const { return content.DomainGrounds; }
    // Like the grounds, this is no override, so it can be reached through a DomainCollection but
    // not through an IDomain.
    const auto& DomainVirtualDisplays() const { return content.DomainVirtualDisplays; }

private:
    Content content;
};

namespace DomainCollector {

// The domains whose id is allowed, in their given order.
SharedList<DomainSettings> Select(SharedList<DomainSettings> domainSettings,
                                  const std::vector<std::string>& allowedDomainIds);

// Where the selected domains disagree, the first one wins.
std::shared_ptr<const DomainCollection> CreateCollection(const SharedList<DomainSettings>& domainSettings,
                                                         const std::vector<std::string>& allowedDomainIds);

}  // namespace DomainCollector
}  // namespace corvane
