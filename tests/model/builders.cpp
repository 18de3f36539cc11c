/*
 * Builds the vehicles and domains that tests start from, naming everything after the id passed in,
 * so a test can predict each lookup key and text. The smaller builders feed the larger: colours
 * and triggers go into a vehicle, vehicles and base settings into a domain. Vehicles and base
 * settings come back by value, so a test may change its copy before handing it on.
 */
#include "model/builders.h"

namespace corvane {

VehicleExteriorMaterial MakeColor(const std::string& id, Color baseColor, const std::string& type) {
    return {.ColorId = id,
            .LocalizedName = "Colors/" + id,
            .LocalizedTypeName = "Colors/Types/" + type,
            .MaterialSettingsList = {{.BaseColor = baseColor}}};
}

TriggerInfo MakeTrigger(const std::string& id, TriggerInfo::Type type, int groupIndex) {
    return {.DisplayName = id,
            .Id = id,
            .GroupIndex = groupIndex,
            .TriggerType = type,
            .LocalizedNameKey = "Triggers/" + id};
}

VehicleSettings MakeVehicle(const std::string& id) {
    using enum TriggerInfo::Type;
    // Active is set on a named copy because MakeTrigger has no parameter for it. Both rims get
    // group index 1, which makes them one cycle, and just this one starts active.
    TriggerInfo standardRims = MakeTrigger("rims-a", Cycle, 1);
    standardRims.Active = true;
    return {
        .AssetReference = AssetReference(id),
        .AddressableGroupName = "vehicle-" + id,
        .VehicleId = id,
        .DisplayName = "Vehicle " + id,
        .Brand = "Halden",
        .AvailableModelVariants = {{"base", "Base"}, {"sport", "Sport"}},
        .VehicleExteriorMaterials = {MakeColor("white"), MakeColor("red", {1, 0, 0}), MakeColor("blue", {0, 0, 1})},
        .AvailableTriggers = {MakeTrigger("door"), MakeTrigger("horn", Callback), standardRims,
                              MakeTrigger("rims-b", Cycle, 1)},
        .Dimensions = {{.Length = 4500, .Width = 1900, .Wheelbase = 2700, .Height = 1400}},
    };
}

BaseDomainSettings MakeBaseDomain() {
    return {
        .BackgroundMusicInfos = {{"Calm", "calm"}, {"Drive", "drive"}},
        .Skyboxes = Share<SkyboxInfo>({{"Studio", "studio"}, {"Dusk", "dusk"}}),
        .EnvironmentIlluminations = Share<EnvironmentIlluminationInfo>(
            {{EnvironmentIlluminationType::Dark}, {EnvironmentIlluminationType::Light}}),
        .Grounds = Share<GroundInfo>({{"Stage", "stage"}}),
        .VirtualDisplays = Share<VirtualDisplayInfo>({{"Poster", "poster"}}),
        .DefaultSkyboxId = "studio",
        .DefaultBackgroundMusicId = "calm",
    };
}

std::shared_ptr<const DomainSettings> MakeDomain(const std::string& id, const std::vector<VehicleSettings>& vehicles,
                                                 BaseDomainSettings base) {
    // Share copies each vehicle into an object of its own, so changing the vector afterwards does
    // not reach the domain.
    DomainDefinition definition{.DomainId = id, .DisplayName = "Domain " + id, .AvailableVehicles = Share(vehicles)};
    return std::make_shared<const DomainSettings>(std::move(definition), std::move(base));
}

}  // namespace corvane
