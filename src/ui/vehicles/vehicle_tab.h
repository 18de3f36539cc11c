// The vehicle picker: the vehicles of the active domains by brand, and the variants of the chosen one.
#pragma once

#include "ui/tabs/tab.h"
#include "ui/vehicles/vehicle_scroll_view.h"

namespace corvane {

class VehicleTab final : public Tab {
public:
    VehicleTab() : Tab("Tabs/Vehicles", "VehicleTab") {}

    void Initialize() override;

private:
    void OnDomainChanged(const IDomain& domain);
    void OnActiveVehicleChanged(const NullableString& vehicleId);

    InteractiveToggleGroup vehicleToggleGroup;
    // A vehicle always has a variant, so the lit one cannot be tapped off.
    InteractiveToggleGroup modelVariantToggleGroup{false};
    VehicleScrollView vehicleScrollView{this, "vehicleScrollView"};
    ItemList<VehicleModelVariantItem> modelVariants{this, "modelVariants"};
    Picture logo{this, "logo"};
    Property<bool> isEmpty{this, "isEmpty"};
};

}  // namespace corvane
