/*
 * Builds a button for each vehicle of a brand and names it after the vehicle's id, which then
 * serves as the key for availability, highlighting and lookup. A click only emits
 * OnVehicleSelected; the highlight changes when SetVisuallyAnalyticsButtonActive is called.
 */
#include "views/analytics/vehicle_analytics_group_collapsable.h"

#include "state/sub_states/metrics_state.h"

namespace corvane {

VehicleAnalyticsGroupCollapsable::VehicleAnalyticsGroupCollapsable(const std::string& brandName,
                                                                   const SharedList<VehicleSettings>& vehicles) {
    SetName(brandName);
    nameText.SetText(brandName);
    for (const auto& vehicle : vehicles) {
        auto& button = vehicleAnalyticsButtons.Add(nullptr, vehicle->VehicleId);
        button.SetPlainName(vehicle->DisplayName);
        button.SetActiveItemsAmount(0);
        // The id is copied into the handler, which outlives the loop variable.
        button.OnClick.Subscribe(Lifetime(), [this, id = vehicle->VehicleId] { OnVehicleSelected.Emit(id); });
    }
    SetVisuallyActive(false, false);
}

void VehicleAnalyticsGroupCollapsable::SetAnalyticsButtonsVisibility(const MetricsState& state) {
    for (auto& button : vehicleAnalyticsButtons.Items())
        button.SetActive(state.AreVehicleMetricsAvailable(button.Name()));
    // Asks for each button's own flag, because inside a hidden group no button is active in the
    // hierarchy and the group could not come back.
    SetActive(std::ranges::any_of(vehicleAnalyticsButtons.Items(), &Control::IsActiveSelf));
}

void VehicleAnalyticsGroupCollapsable::SetVisuallyAnalyticsButtonActive(const std::string& vehicleId) {
    for (auto& button : vehicleAnalyticsButtons.Items()) button.SetVisuallyActive(button.Name() == vehicleId);
}

bool VehicleAnalyticsGroupCollapsable::Offers(const std::string& vehicleId) const {
    return std::ranges::any_of(vehicleAnalyticsButtons.Items(), [&](const Control& button) {
        // A button hidden for lack of metrics does not count.
        return button.IsActiveSelf() && button.Name() == vehicleId;
    });
}

}  // namespace corvane
