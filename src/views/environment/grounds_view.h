// Lets the operator put one of its domain's grounds under the active vehicle.
#pragma once

#include "ui/controls/control_list.h"
#include "ui/tabs/view.h"
#include "views/environment/environment_items.h"

namespace corvane {

class GroundsView final : public View {
public:
    GroundsView() : View("Settings/Tabs/Environment/Grounds") {}

    void Initialize() override;

private:
    void SetupVehicleAvailableGrounds(const NullableString& vehicleId);

    InteractiveToggleGroup toggleGroup;
    ItemList<GroundItem> items{this, "items"};
};

}  // namespace corvane
