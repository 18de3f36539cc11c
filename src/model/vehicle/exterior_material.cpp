/*
 * Reads exterior colours and the domain's library of standard paints, and merges the two.
 * MergeInto looks a colour up by its pair of localized name and type name, and on a match puts the
 * library's paint in first place.
 */
#include "model/vehicle/exterior_material.h"

#include "core/utilities/find_first.h"
#include "engine/json/json_reader.h"

namespace corvane {

// The result points into the library's own vector, so it must not be kept beyond a change to that
// list.
const VehicleExteriorElementMaterialSetting* DomainExteriorMaterialLibrary::GetVehicleExteriorMaterialSetting(
    std::string_view localizedName, std::string_view localizedTypeName) const {
    // Both names must match exactly, since one name may occur with several types of paint.
    const auto* entry = FindFirst(LocalizedVehicleExteriorMaterials, [&](const auto& material) {
        return material.LocalizedName == localizedName && material.LocalizedTypeName == localizedTypeName;
    });
    return entry ? &entry->MaterialSettings : nullptr;
}

void DomainExteriorMaterialLibrary::MergeInto(VehicleExteriorMaterial& color) const {
    const auto* standard = GetVehicleExteriorMaterialSetting(color.LocalizedName, color.LocalizedTypeName);
    // A colour that the library does not know keeps the paint it was authored with.
    if (!standard) return;
    // A colour may rely on the library alone and list no paint; front() needs an element to write
    // to.
    if (color.MaterialSettingsList.empty()) color.MaterialSettingsList.emplace_back();
    // Replaces the whole setting, not just its gaps. The paints of further elements stay as they
    // are.
    color.MaterialSettingsList.front() = *standard;
}

void VehicleExteriorElementMaterialSetting::Read(JsonFields& fields) {
    fields.Optional("materialType", MaterialType);
    fields.Optional("baseColor", BaseColor);
    fields.Optional("edgeColor", EdgeColor);
    fields.Optional("baseMap", BaseMap);
    // A base map implies the flag, unless the JSON states hasCustomBaseMap itself, so this has to
    // stand between the two reads.
    HasCustomBaseMap = static_cast<bool>(BaseMap);
    fields.Optional("hasCustomBaseMap", HasCustomBaseMap);
    fields.Optional("baseColorAsEmissionRatio", BaseColorAsEmissionRatio);
    fields.Optional("useIndirectSpecularForBaseColor", UseIndirectSpecularForBaseColor);
}

void VehicleExteriorMaterial::Read(JsonFields& fields) {
    fields.Required("colorId", ColorId);
    fields.Optional("localizedName", LocalizedName);
    fields.Optional("localizedTypeName", LocalizedTypeName);
    fields.Optional("localizationStoreType", LocalizationStoreType);
    fields.Optional("availableInModelVariants", AvailableInModelVariants);
    fields.Optional("materialSettingsList", MaterialSettingsList);
}

void LocalizedVehicleExteriorMaterial::Read(JsonFields& fields) {
    fields.Required("localizedName", LocalizedName);
    fields.Required("localizedTypeName", LocalizedTypeName);
    fields.Optional("materialSettings", MaterialSettings);
}

void DomainExteriorMaterialLibrary::Read(JsonFields& fields) {
    fields.Optional("localizationStoreType", LocalizationStoreType);
    fields.Optional("localizedVehicleExteriorMaterials", LocalizedVehicleExteriorMaterials);
}

}  // namespace corvane
