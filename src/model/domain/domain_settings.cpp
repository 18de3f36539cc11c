#include "model/domain/domain_settings.h"

#include <algorithm>

#include "core/utilities/find_first.h"
#include "engine/json/json_reader.h"

namespace corvane {

namespace {

template <class T>
const T& OwnOrDefault(const std::optional<T>& own, const T& fallback) {
    return own ? *own : fallback;
}

std::shared_ptr<const VehicleSettings> ReadVehicle(const JsonNode& node, const DomainExteriorMaterialLibrary& library) {
    auto vehicle = node.As<std::shared_ptr<VehicleSettings>>();
    for (VehicleExteriorMaterial& color : vehicle->VehicleExteriorMaterials) {
        library.MergeInto(color);
        if (color.MaterialSettingsList.empty())
            node.Fail("has no materialSettingsList for the colour '" + color.ColorId + "'");
    }
    return vehicle;
}

}  // namespace

DomainSettings::DomainSettings(DomainDefinition definition, BaseDomainSettings defaults)
    : own(std::move(definition)), base(std::move(defaults)) {}

const std::vector<BackgroundMusicInfo>& DomainSettings::BackgroundMusicInfos() const {
    return OwnOrDefault(own.BackgroundMusicInfos, base.BackgroundMusicInfos);
}

NullableString DomainSettings::DefaultBackgroundMusicId() const {
    return own.DefaultBackgroundMusicId ? own.DefaultBackgroundMusicId : base.DefaultBackgroundMusicId;
}

const SharedList<EnvironmentIlluminationInfo>& DomainSettings::EnvironmentIlluminations() const {
    return base.EnvironmentIlluminations;
}

const SharedList<SkyboxInfo>& DomainSettings::Skyboxes() const {
    return OwnOrDefault(own.Skyboxes, base.Skyboxes);
}

NullableString DomainSettings::DefaultSkyboxId() const {
    return own.DefaultSkyboxId ? own.DefaultSkyboxId : base.DefaultSkyboxId;
}

const SharedList<GroundInfo>& DomainSettings::Grounds() const {
    return OwnOrDefault(own.Grounds, base.Grounds);
}

const SharedList<VirtualDisplayInfo>& DomainSettings::VirtualDisplays() const {
    return OwnOrDefault(own.VirtualDisplays, base.VirtualDisplays);
}

const std::vector<std::string>& DomainSettings::TriggerGroupsOrder() const {
    return OwnOrDefault(own.TriggerGroupsOrder, base.TriggerGroupsOrder);
}

std::vector<std::string> DomainSettings::AddressableAssets() const {
    std::vector<std::string> names;
    for (const auto* list : {&own.AddressableAssets, &base.SharedAddressableAssets}) {
        for (const std::string& name : *list) {
            if (std::ranges::find(names, name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

void BaseDomainSettings::Read(JsonFields& fields) {
    fields.Optional("backgroundMusicInfos", BackgroundMusicInfos);
    fields.Optional("skyboxes", Skyboxes);
    fields.Optional("environmentIlluminations", EnvironmentIlluminations);
    fields.Optional("grounds", Grounds);
    fields.Optional("virtualDisplays", VirtualDisplays);
    fields.Optional("defaultSkyboxId", DefaultSkyboxId);
    fields.Optional("defaultBackgroundMusicId", DefaultBackgroundMusicId);
    fields.Optional("sharedAddressableAssets", SharedAddressableAssets);
    fields.Optional("triggerGroupsOrder", TriggerGroupsOrder);
}

void DomainDefinition::Read(JsonFields& fields) {
    fields.Required("domainId", DomainId);
    fields.Required("displayName", DisplayName);
    fields.Optional("domainLogo", DomainLogo);
    fields.Optional("isPlusDomain", IsPlusDomain);
    fields.Optional("collapsibleTriggerMenuDisabled", CollapsibleTriggerMenuDisabled);
    fields.Optional("videoClipPaths", VideoClipPaths);
    fields.Optional("addressableAssets", AddressableAssets);
    fields.Optional("backgroundMusicInfos", BackgroundMusicInfos);
    fields.Optional("defaultBackgroundMusicId", DefaultBackgroundMusicId);
    fields.Optional("skyboxes", Skyboxes);
    fields.Optional("defaultSkyboxId", DefaultSkyboxId);
    fields.Optional("grounds", Grounds);
    fields.Optional("virtualDisplays", VirtualDisplays);
    fields.Optional("triggerGroupsOrder", TriggerGroupsOrder);
    if (DomainId.empty()) fields.Fail("domainId", "must not be empty");

    DomainExteriorMaterialLibrary library;
    fields.Optional("exteriorMaterialLibrary", library);
    if (const auto vehicles = fields.Find("availableVehicles")) {
        for (const JsonNode& node : vehicles->Elements()) AvailableVehicles.push_back(ReadVehicle(node, library));
    }
}

void DomainInclusionSettings::Read(JsonFields& fields) {
    BaseDomainSettings base;
    fields.Optional("baseDomainSettings", base);
    for (const JsonNode& node : fields.Get("domains").Elements()) {
        auto domain = std::make_shared<const DomainSettings>(node.As<DomainDefinition>(), base);
        if (FindFirst(Domains, &DomainSettings::DomainId, domain->DomainId())) node.Fail("repeats a domainId");
        Domains.push_back(std::move(domain));
    }
}

}  // namespace corvane
