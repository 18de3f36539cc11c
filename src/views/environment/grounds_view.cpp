/*
 * Refills the list of grounds when the active vehicle changes, and hides the view if there are
 * none for that vehicle.
 */
#include "views/environment/grounds_view.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "state/orin_redux.h"

namespace corvane {

void GroundsView::Initialize() {
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveVehicleId,
           [this](const NullableString& vehicleId) { SetupVehicleAvailableGrounds(vehicleId); });
}

void GroundsView::SetupVehicleAvailableGrounds(const NullableString& vehicleId) {
    const auto grounds = ServiceLocator::Get<IContentManager>().GetGroundsByVehicle(vehicleId);
    // The number of items has to match first, since the loop indexes one item for each ground.
    items.InstantiateChildren(grounds.size());
    for (std::size_t i = 0; i < grounds.size(); ++i) items[i].Setup(*grounds[i], toggleGroup);
    SetViewVisibility(!grounds.empty());
}

}  // namespace corvane
