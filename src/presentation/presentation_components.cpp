#include "presentation/presentation_components.h"

#include "engine/scene/component_registry.h"
#include "presentation/vehicle/vehicle_data_provider.h"

namespace corvane {

void RegisterPresentationComponents(ComponentRegistry& registry) {
    registry.Add<VehicleDataProvider>("VehicleDataProvider");
}

}  // namespace corvane
