// The component on the root of every vehicle: it carries the vehicle's authored data, and paints it.
#pragma once

#include <string>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "model/vehicle/vehicle_settings.h"

namespace corvane {

// The transforms are handles into the vehicle's own tree, so whoever uses them has to test each
// one first. Info is held by value and can be read even when all three are empty.
struct VehicleModelDimensions {
    VehicleModelDimensionsInfo Info;
    // Each may be empty.
    Handle<Transform> RulersParent;
    Handle<Transform> FrontAxleTransform;
    Handle<Transform> RearAxleTransform;

    void Read(JsonFields& fields);
};

// Uses the same Info record as VehicleModelDimensions, but carries a name of its own and one
// transform in place of three.
struct VehicleDimensionComparisonInfo {
    Handle<Transform> ToggleParent;
    std::string Name;
    VehicleModelDimensionsInfo Info;

    void Read(JsonFields& fields);
};

struct VehicleInteriorCameraAnchor {
    std::string PointId;
    std::string LocalizationKey;
    Handle<Transform> AnchorTransform;

    void Read(JsonFields& fields);
};

// VehicleLoaderBase takes this component from the root of each new instance, and refuses a model
// whose root has none.
class VehicleDataProvider final : public Component {
public:
    // The key with which VehicleExteriorColorController finds the vehicle's settings in the
    // domain; if the domain doesn't know it, that controller stays idle.
    const std::string& VehicleId() const { return vehicleId; }
    const std::string& DisplayName() const { return displayName; }
    const std::string& Brand() const { return brand; }
    // Only a missing plate name falls back to the display name; one that is present but empty is
    // returned as it is.
    const std::string& VehiclePlateName() const { return customPlateName ? *customPlateName : displayName; }
    std::string AddressableGroupName() const;

    const std::vector<VehicleModelVariantSettings>& AvailableModelVariants() const { return availableModelVariants; }
    // The colour controller doesn't choose from this list: it passes SetExteriorMaterial an entry
    // of the domain's settings.
    const std::vector<VehicleExteriorMaterial>& VehicleExteriorMaterials() const { return vehicleExteriorMaterials; }
    const std::vector<VehicleModelDefaultExteriorColor>& VehicleDefaultExteriorColors() const { return defaultColors; }
    // Derived from the list, so there is no separate flag to keep in step with it.
    bool VehicleGeneralInfoEnabled() const { return !generalInfos.empty(); }
    const std::vector<VehicleGeneralInfo>& VehicleGeneralInfos() const { return generalInfos; }
    // The type needs its namespace here, because inside the class the plain name means this
    // method.
    const std::vector<corvane::VehicleModelDimensions>& VehicleModelDimensions() const { return dimensions; }
    const std::vector<VehicleDimensionComparisonInfo>& VehicleDimensionComparisons() const { return comparisons; }
    const std::vector<VehicleInteriorCameraAnchor>& InteriorCameraAnchors() const { return interiorCameraAnchors; }

    // Takes a colour of the vehicle's settings. The first one shows at once; later ones fade in.
    void SetExteriorMaterial(const VehicleExteriorMaterial& materialInfo);

    void Read(JsonFields& fields) override;

private:
    void PaintElement(std::size_t element, const VehicleExteriorElementMaterialSetting& setting);

    std::string vehicleId;
    std::string displayName;
    std::string brand;
    // Null when the vehicle has no plate name of its own.
    NullableString customPlateName;
    std::vector<VehicleModelVariantSettings> availableModelVariants;
    std::vector<VehicleExteriorMaterial> vehicleExteriorMaterials;
    std::vector<VehicleModelDefaultExteriorColor> defaultColors;
    std::vector<VehicleGeneralInfo> generalInfos;
    std::vector<corvane::VehicleModelDimensions> dimensions;
    std::vector<VehicleDimensionComparisonInfo> comparisons;
    std::vector<VehicleInteriorCameraAnchor> interiorCameraAnchors;

    MaterialPresetsContainer materialPresetsContainer;
    DomainExteriorMaterialLibrary domainExteriorMaterialLibrary;
    // The renderers of each exterior element.
    std::vector<std::vector<Handle<MeshRenderer>>> vehicleExteriorMaterialRenderers;
    Seconds fadeDuration{1.5};
    bool beingSpawnedBefore = false;
};

}  // namespace corvane
