// One brand in the analytics tab's list: a button for each of its vehicles that has metrics.
#pragma once

#include "model/domain/i_domain.h"
#include "ui/controls/control_list.h"
#include "ui/tabs/tab_group.h"
#include "ui/tabs/tab_group_item_button.h"

namespace corvane {

struct MetricsState;

class VehicleAnalyticsGroupCollapsable final : public TabGroup {
public:
    // It starts out collapsed.
    VehicleAnalyticsGroupCollapsable(const std::string& brandName, const SharedList<VehicleSettings>& vehicles);

    // A group without a button hides itself.
    void SetAnalyticsButtonsVisibility(const MetricsState& state);
    // Highlights that vehicle's button, if it is here, and no other.
    void SetVisuallyAnalyticsButtonActive(const std::string& vehicleId);
    bool Offers(const std::string& vehicleId) const;

    // With the vehicle's id.
    Event<std::string> OnVehicleSelected;

private:
    Control& ItemsParent() override { return vehicleAnalyticsButtons; }

    Label nameText{this, "nameText"};
    // Each is named after its vehicle's id.
    ItemList<TabGroupItemButton> vehicleAnalyticsButtons{this, "vehicleAnalyticsButtons"};
};

}  // namespace corvane
