// Makes both halves of a vehicle from its one description: its settings, and the bundle with its model.
#pragma once

#include "pack/package_assets.h"
#include "pack/show_texts.h"

namespace corvane {

// What a vehicle takes from its domain.
struct VehicleSurroundings {
    SourceTree& Source;
    PackageAssets& Assets;
    std::set<std::string> Videos;
    Json MaterialPresets;
    Json ExteriorMaterialLibrary;
    ShowTexts& Texts;
};

struct PackedVehicle {
    Json Settings;
    std::string GroupName;
    std::string AssetKey;
    std::string Bundle;
    // What the author should know: the model's size, what its paint keys catch, what was left out.
    std::vector<std::string> Notes;

    std::string BundleName() const { return GroupName + "_assets_all.bundle"; }
};

PackedVehicle PackVehicle(const JsonNode& description, const VehicleSurroundings& surroundings);

}  // namespace corvane
