#include "diagnostics/test_runs/vehicle_selection_carousel.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "engine/tasks/waits.h"
#include "state/i_action_map.h"

namespace corvane {

Task<> VehicleSelectionCarousel::Run() {
    constexpr Seconds LeadIn{0.1};
    const auto vehicles = ServiceLocator::Get<IContentManager>().DomainSettings()->AvailableVehicles();
    while (!vehicles.empty()) {
        for (const auto& vehicle : vehicles) {
            co_await Delay(LeadIn);
            ServiceLocator::Get<IActionMap>().RequestSetActiveVehicle(vehicle->VehicleId);
            co_await Delay(remainOnItemDuration);
        }
    }
}

}  // namespace corvane
