/*
 * Shows one colour as a swatch and requests it on a tap, while the mark follows the vehicle state
 * and not the tap. The handlers are subscribed once, in the constructor, and read colorId when
 * they run, so Initialize can give the same item another colour.
 */
#include "views/colors/vehicle_exterior_color_item.h"

#include "core/services/service_locator.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

VehicleExteriorColorItem::VehicleExteriorColorItem() {
    colorToggle.OnValueChanged.Subscribe(Lifetime(), [this](bool isOn) {
        if (isOn) ServiceLocator::Get<IActionMap>().RequestSetVehicleExteriorColor(colorId);
    });
    // Repeats count too: a tap that another request overtook must not leave its swatch marked.
    Observe(&VeloraState::VehicleState).Subscribe(Lifetime(), [this](const VehicleState& state) {
        Mark(state.ActiveExteriorColorId == colorId);
    });
}

void VehicleExteriorColorItem::Initialize(const VehicleExteriorMaterial& material, bool isActiveColor) {
    colorId = material.ColorId;
    SetName(colorId);
    colorNameText.SetLocalizationKey(material.LocalizedName, material.LocalizationStoreType);
    colorTypeText.SetLocalizationKey(material.LocalizedTypeName, material.LocalizationStoreType);
    // The first setting stands for the whole material, so the list must not be empty.
    ShowPaint(material.MaterialSettingsList.front());
    Mark(isActiveColor);
}

void VehicleExteriorColorItem::ShowPaint(const VehicleExteriorElementMaterialSetting& paint) {
    using enum ExteriorMaterialType;
    const auto type = paint.MaterialType;
    // A base channel of 0.4 with an emission ratio of 0.5 is shown as 0.6. Alpha is set last, so
    // the picture stays opaque whatever the factor.
    colorImage.SetColor((paint.BaseColor * (1 + paint.BaseColorAsEmissionRatio)).WithAlpha(1));
    // At most one of the three overlays is on. Each is set either way, which clears what an
    // earlier colour left.
    basicOverlayImage.SetActive(type == ClearCoatBasic);
    matteOverlayImage.SetActive(type == MatteBasic || type == MatteTwoColor);
    metallicOverlayImage.SetActive(type == ClearCoatMetallic || type == ClearCoatTwoColor);

    // Only the two-colour types tint their overlay with the edge colour; white resets the tint for
    // the others.
    const Color tint =
        type == MatteTwoColor || type == ClearCoatTwoColor ? paint.EdgeColor.WithAlpha(1) : Color::White();
    matteOverlayImage.SetColor(tint);
    metallicOverlayImage.SetColor(tint);
}

void VehicleExteriorColorItem::Mark(bool isActiveColor) {
    // Silent, so that marking a swatch does not request its colour.
    colorToggle.SetIsOnSilently(isActiveColor);
    // The active swatch cannot be tapped, and so cannot be switched off by hand.
    colorToggle.SetInteractable(!isActiveColor);
}

}  // namespace corvane
