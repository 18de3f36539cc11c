// A vehicle's exterior colours, and the library of standard colours that the vehicles of a domain share.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "model/localization/locale.h"
#include "model/materials/material_preset.h"

namespace corvane {

// The paint of one exterior element. Its finish (metal, flakes, coat) comes from the preset of its type.
struct VehicleExteriorElementMaterialSetting {
    ExteriorMaterialType MaterialType = ExteriorMaterialType::MatteBasic;
    Color BaseColor{1, 1, 1, 1};
    Color EdgeColor{1, 1, 1, 1};  // Shown only if the preset has a custom edge colour.
    bool HasCustomBaseMap = false;
    AssetFile BaseMap;  // Empty for plain white.
    float BaseColorAsEmissionRatio = 0;
    bool UseIndirectSpecularForBaseColor = false;

    void Read(JsonFields& fields);
};

struct VehicleExteriorMaterial {
    std::string ColorId;
    std::string LocalizedName;
    std::string LocalizedTypeName;
    corvane::LocalizationStoreType LocalizationStoreType = LocalizationStoreType::Generic;
    std::vector<std::string> AvailableInModelVariants;  // Empty for all.
    // One for each exterior element, and never empty. The first stands for the colour in lists.
    std::vector<VehicleExteriorElementMaterialSetting> MaterialSettingsList;

    void Read(JsonFields& fields);
};

struct LocalizedVehicleExteriorMaterial {
    std::string LocalizedName;
    std::string LocalizedTypeName;
    VehicleExteriorElementMaterialSetting MaterialSettings;

    void Read(JsonFields& fields);
};

struct DomainExteriorMaterialLibrary {
    corvane::LocalizationStoreType LocalizationStoreType = LocalizationStoreType::Generic;
    std::vector<LocalizedVehicleExteriorMaterial> LocalizedVehicleExteriorMaterials;

    // The first entry with both keys, or null.
    const VehicleExteriorElementMaterialSetting* GetVehicleExteriorMaterialSetting(
        std::string_view localizedName, std::string_view localizedTypeName) const;

    // Gives a colour that the library knows the library's paint as its first element.
    void MergeInto(VehicleExteriorMaterial& color) const;

    void Read(JsonFields& fields);
};

}  // namespace corvane
