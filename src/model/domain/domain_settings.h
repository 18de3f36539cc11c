// One authored brand domain, and the defaults that all domains share.
#pragma once

#include <optional>

#include "model/domain/i_domain.h"

namespace corvane {

class JsonFields;

struct BaseDomainSettings {
    std::vector<BackgroundMusicInfo> BackgroundMusicInfos;
    SharedList<SkyboxInfo> Skyboxes;
    SharedList<EnvironmentIlluminationInfo> EnvironmentIlluminations;
    SharedList<GroundInfo> Grounds;
    SharedList<VirtualDisplayInfo> VirtualDisplays;
    NullableString DefaultSkyboxId;
    NullableString DefaultBackgroundMusicId;
    std::vector<std::string> SharedAddressableAssets;
    std::vector<std::string> TriggerGroupsOrder;

    void Read(JsonFields& fields);
};

// What is written down for one domain.
struct DomainDefinition {
    std::string DomainId;  // Also names the domain's archive.
    std::string DisplayName;
    AssetFile DomainLogo;
    bool IsPlusDomain = false;
    bool CollapsibleTriggerMenuDisabled = false;
    std::vector<std::string> VideoClipPaths;
    SharedList<VehicleSettings> AvailableVehicles;
    std::vector<std::string> AddressableAssets;

    // Each of these, when present, overrides the default.
    std::optional<std::vector<BackgroundMusicInfo>> BackgroundMusicInfos;
    NullableString DefaultBackgroundMusicId;
    std::optional<SharedList<SkyboxInfo>> Skyboxes;
    NullableString DefaultSkyboxId;
    std::optional<SharedList<GroundInfo>> Grounds;
    std::optional<SharedList<VirtualDisplayInfo>> VirtualDisplays;
    std::optional<std::vector<std::string>> TriggerGroupsOrder;

    void Read(JsonFields& fields);
};

class DomainSettings final : public IDomain {
public:
    explicit DomainSettings(DomainDefinition definition, BaseDomainSettings defaults = {});

    std::string DomainId() const override { return own.DomainId; }
    std::string DisplayName() const override { return own.DisplayName; }
    bool IsDomainPlus() const override { return own.IsPlusDomain; }
    bool CollapsibleTriggerMenuDisabled() const override { return own.CollapsibleTriggerMenuDisabled; }
    const std::vector<std::string>& VideoClipPaths() const override { return own.VideoClipPaths; }
    const SharedList<VehicleSettings>& AvailableVehicles() const override { return own.AvailableVehicles; }
    const AssetFile& DomainLogo() const { return own.DomainLogo; }
    bool HasCustomTriggerGroupOrder() const { return own.TriggerGroupsOrder.has_value(); }

    const std::vector<BackgroundMusicInfo>& BackgroundMusicInfos() const override;
    NullableString DefaultBackgroundMusicId() const override;
    const SharedList<EnvironmentIlluminationInfo>& EnvironmentIlluminations() const override;
    const SharedList<SkyboxInfo>& Skyboxes() const override;
    NullableString DefaultSkyboxId() const override;
    const SharedList<GroundInfo>& Grounds() const override;
    const SharedList<VirtualDisplayInfo>& VirtualDisplays() const override;
    std::vector<std::string> AddressableAssets() const override;
    const std::vector<std::string>& TriggerGroupsOrder() const override;

private:
    DomainDefinition own;
    BaseDomainSettings base;
};

// Every domain that the application knows, active or not.
struct DomainInclusionSettings {
    SharedList<DomainSettings> Domains;

    void Read(JsonFields& fields);
};

}  // namespace corvane
