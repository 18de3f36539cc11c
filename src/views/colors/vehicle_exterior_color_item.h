// One swatch of the colour list. It asks for its colour when tapped, and is marked while the state has that colour.
#pragma once

#include "model/vehicle/exterior_material.h"
#include "ui/controls/picture.h"
#include "ui/controls/toggle.h"
#include "ui/localization/localized_text_reference.h"

namespace corvane {

class VehicleExteriorColorItem final : public Control {
public:
    VehicleExteriorColorItem();

    // The colour's id becomes the item's name.
    void Initialize(const VehicleExteriorMaterial& material, bool isActiveColor);

private:
    void ShowPaint(const VehicleExteriorElementMaterialSetting& paint);
    void Mark(bool isActiveColor);

    std::string colorId;

    Toggle colorToggle{this, "colorToggle"};
    Picture colorImage{this, "colorImage"};
    Picture basicOverlayImage{this, "basicOverlayImage"};
    Picture matteOverlayImage{this, "matteOverlayImage"};
    Picture metallicOverlayImage{this, "metallicOverlayImage"};
    LocalizedTextReference colorNameText{this, "colorNameText"};
    LocalizedTextReference colorTypeText{this, "colorTypeText"};
};

}  // namespace corvane
