// The colours of the active vehicle's variant, with a tab for each type of paint. Offered while there is a choice.
#pragma once

#include "model/nullable_string.h"
#include "ui/controls/control_list.h"
#include "ui/controls/tab_toggle.h"
#include "ui/tabs/view.h"
#include "views/colors/vehicle_exterior_color_item.h"

namespace corvane {

struct VehicleState;

class VehicleExteriorColorView final : public View {
public:
    // The type of colours that have none.
    static constexpr std::string_view EmptyMaterialType = "Types/None";

    VehicleExteriorColorView() : View("Main/Tabs/Vehicles/ExteriorColors") {}

    void Initialize() override;

private:
    struct ColorType {
        std::string Key;
        std::vector<VehicleExteriorMaterial> Materials;
    };

    void OnVehicleStateChanged(const VehicleState& state);
    void ListColors();
    void RebuildTabs();
    void ActivateTypeOf(const NullableString& colorId);
    void ActivateType(std::size_t index);

    NullableString currentVehicleId;
    NullableString currentVehicleModelVariantId;
    NullableString currentColorId;
    std::vector<ColorType> materialsByType;  // One for each tab, in their order.
    LifetimeSource tabListeners;

    InteractiveToggleGroup tabGroup{/*allowSwitchOff=*/false};
    ItemList<TabToggle> tabs{this, "tabs"};
    ItemList<VehicleExteriorColorItem> colors{this, "colors"};
};

}  // namespace corvane
