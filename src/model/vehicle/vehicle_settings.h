// All that is known of a vehicle without loading its model.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/math/math.h"
#include "model/nullable_string.h"
#include "model/triggers/trigger_info.h"
#include "model/vehicle/exterior_material.h"

namespace corvane {

struct VehicleModelVariantSettings {
    std::string VehicleModelVariantId;
    std::string DisplayName;
    NullableString CustomPlateName;
    AssetFile Icon;

    const std::string& VehiclePlateName() const { return CustomPlateName ? *CustomPlateName : DisplayName; }

    void Read(JsonFields& fields);
};

struct VehicleModelDefaultExteriorColor {
    std::string VehicleModelVariantId;
    std::string ColorId;

    void Read(JsonFields& fields);
};

struct VehicleModelDimensionsInfo {
    // Millimetres.
    int Length = 0;
    int Width = 0;
    int Wheelbase = 0;
    int Height = 0;
    Vector3 Center{0};
    std::vector<std::string> AvailableInModelVariants;  // Empty for those that have no entry of their own.

    void Read(JsonFields& fields);
};

struct VehicleGeneralInfo {
    std::string LocalizedDescriptionKey;
    LocalizationStoreType LocalizedDescriptionStoreType = LocalizationStoreType::Generic;
    std::vector<std::string> AvailableInModelVariants;  // Empty for those that have no entry of their own.

    bool operator==(const VehicleGeneralInfo& other) const {
        return LocalizedDescriptionKey == other.LocalizedDescriptionKey &&
               LocalizedDescriptionStoreType == other.LocalizedDescriptionStoreType;
    }

    void Read(JsonFields& fields);
};

// Lookups give null when they find nothing.
struct VehicleSettings {
    corvane::AssetReference AssetReference;  // The model.
    std::string AddressableGroupName;
    std::string VehicleId;
    std::string DisplayName;
    std::string Brand;
    AssetFile Icon;
    std::vector<VehicleModelVariantSettings> AvailableModelVariants;  // The first is the default.
    std::vector<VehicleExteriorMaterial> VehicleExteriorMaterials;    // With the domain's library merged in.
    std::vector<VehicleModelDefaultExteriorColor> VehicleDefaultExteriorColors;
    std::vector<TriggerInfo> AvailableTriggers;
    std::vector<VehicleModelDimensionsInfo> Dimensions;
    bool GeneralInfoEnabled = false;
    std::vector<VehicleGeneralInfo> GeneralInfos;

    // As authored, or sorted by type of paint and then by colour.
    std::vector<VehicleExteriorMaterial> GetVehicleVariantExteriorMaterials(const NullableString& variantId,
                                                                            bool sort) const;

    // The authored default of the variant, or else its first colour. No id means the default variant.
    NullableString GetVehicleDefaultExteriorMaterialColorId(const NullableString& variantId) const;

    // Every trigger that is not disabled, so that the list lines up with the model's whatever the variant. Those of
    // other variants are hidden and inactive; the rest are active by default or because they are named.
    std::vector<TriggerInfo> GetVehicleVariantAvailableTriggers(
        const NullableString& variantId, const std::vector<std::string>& enabledTriggerIds) const;

    const VehicleModelVariantSettings* GetVehicleModelVariantSettings(const NullableString& variantId) const;
    const VehicleModelDimensionsInfo* GetVehicleDimensions(const NullableString& variantId) const;
    const VehicleGeneralInfo* GetVehicleGeneralInfo(const NullableString& variantId) const;

    void Read(JsonFields& fields);
};

}  // namespace corvane
