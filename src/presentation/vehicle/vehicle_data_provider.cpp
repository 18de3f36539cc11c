/*
 * Reads the authored data of a vehicle and paints its exterior. SetExteriorMaterial finds the
 * vehicle's own entry for a colour, settles on one setting for each element and gives it to
 * PaintElement, which writes it to the materials of that element's renderers. The element index
 * ties the lists together: setting 1 goes to the renderers of list 1. The first colour is applied
 * at once, and later ones fade in.
 */
#include "presentation/vehicle/vehicle_data_provider.h"

#include <algorithm>

#include "core/logging/debug_console.h"
#include "engine/scene/scene_references.h"
#include "engine/text/format.h"
#include "platform/bundles/asset_string_util.h"
#include "presentation/materials/material_functions.h"

namespace corvane {
namespace {

void Warn(const std::string& message) {
    DebugConsole::LogWarning(LogScope::Assets, message);
}

}  // namespace

void VehicleModelDimensions::Read(JsonFields& fields) {
    // Reads the fields of Info from this same JSON object, not from a nested one.
    Info.Read(fields);
    fields.Optional("rulersParent", RulersParent);
    fields.Optional("frontAxleTransform", FrontAxleTransform);
    fields.Optional("rearAxleTransform", RearAxleTransform);
}

void VehicleDimensionComparisonInfo::Read(JsonFields& fields) {
    fields.Optional("toggleParent", ToggleParent);
    fields.Required("name", Name);
    fields.Required("info", Info);
}

void VehicleInteriorCameraAnchor::Read(JsonFields& fields) {
    fields.Required("pointId", PointId);
    fields.Optional("localizationKey", LocalizationKey);
    fields.Optional("anchorTransform", AnchorTransform);
}

void VehicleDataProvider::Read(JsonFields& fields) {
    fields.Required("vehicleId", vehicleId);
    fields.Optional("displayName", displayName);
    fields.Optional("brand", brand);
    fields.Optional("customPlateName", customPlateName);
    fields.Optional("availableModelVariants", availableModelVariants);
    fields.Optional("vehicleExteriorMaterials", vehicleExteriorMaterials);
    fields.Optional("vehicleDefaultExteriorColors", defaultColors);
    fields.Optional("generalInfos", generalInfos);
    fields.Optional("dimensions", dimensions);
    fields.Optional("dimensionComparisons", comparisons);
    fields.Optional("interiorCameraAnchors", interiorCameraAnchors);
    fields.Optional("materialPresets", materialPresetsContainer.Presets);
    fields.Optional("exteriorMaterialLibrary", domainExteriorMaterialLibrary);
    fields.Optional("vehicleExteriorMaterialRenderers", vehicleExteriorMaterialRenderers);
    fields.Optional("fadeDuration", fadeDuration);
    // Comes last, because it needs both the materials and the library to have been read.
    for (VehicleExteriorMaterial& color : vehicleExteriorMaterials) domainExteriorMaterialLibrary.MergeInto(color);
}

std::string VehicleDataProvider::AddressableGroupName() const {
    return AssetStringUtil::VehicleGroupName(vehicleId);
}

void VehicleDataProvider::SetExteriorMaterial(const VehicleExteriorMaterial& materialInfo) {
    // Only warns. The colour is still looked up, and the vehicle counts as painted afterwards.
    if (vehicleExteriorMaterialRenderers.empty() || vehicleExteriorMaterialRenderers.front().empty())
        Warn("No renderers found for vehicle " + Object().Name() + " to apply exterior color.");

    const auto own =
        std::ranges::find(vehicleExteriorMaterials, materialInfo.ColorId, &VehicleExteriorMaterial::ColorId);
    // An unknown colour returns before beingSpawnedBefore is set, so the next valid one can still
    // be the first and go on without a fade.
    if (own == vehicleExteriorMaterials.end()) {
        Warn("No vehicle exterior material found for color id " + materialInfo.ColorId + " in vehicle " +
             Object().Name() + ".");
        return;
    }

    const auto* standard = domainExteriorMaterialLibrary.GetVehicleExteriorMaterialSetting(
        materialInfo.LocalizedName, materialInfo.LocalizedTypeName);
    for (std::size_t element = 0; element < own->MaterialSettingsList.size(); ++element) {
        // The library's setting replaces only that of element 0. With three own settings and two
        // in materialInfo, element 0 takes the library's and element 1 its own, both with the base
        // map from materialInfo, while element 2 keeps its own map. The setting is a copy, so the
        // new map does not reach the library or the vehicle's entry.
        auto setting = element == 0 && standard ? *standard : own->MaterialSettingsList[element];
        // Base maps lie in the application's package, whose files only the settings can name.
        if (element < materialInfo.MaterialSettingsList.size())
            setting.BaseMap = materialInfo.MaterialSettingsList[element].BaseMap;
        PaintElement(element, setting);
    }
    // Set after the loop, because PaintElement reads it: all elements of the first colour must go
    // on without a fade.
    beingSpawnedBefore = true;
}

void VehicleDataProvider::PaintElement(std::size_t element, const VehicleExteriorElementMaterialSetting& setting) {
    const MaterialPreset* preset = materialPresetsContainer.GetPreset(setting.MaterialType);
    // A material type without a preset leaves the element as it was, with no warning.
    if (!preset) return;
    if (element >= vehicleExteriorMaterialRenderers.size()) {
        Warn(Format("Vehicle {0} has no renderers for exterior element {1}.", Object().Name(), element));
        return;
    }
    const Seconds duration = beingSpawnedBefore ? fadeDuration : Seconds(0);
    for (const Handle<MeshRenderer>& renderer : vehicleExteriorMaterialRenderers[element]) {
        if (!renderer) continue;
        for (const auto& material : renderer->Materials()) {
            if (!material) continue;
            // Only the parameters are given the duration. The base map is set by a call of its own
            // that takes none.
            MaterialFunctions::UpdateMaterialParametersFromPreset(*material, *preset, setting, duration);
            MaterialFunctions::UpdateBaseMap(*material, setting);
        }
    }
}

}  // namespace corvane
