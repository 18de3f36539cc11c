/*
 * Reports the interior viewpoints of a vehicle to the action map once, at Start, and only on the
 * server and beside a VehicleDataProvider.
 */
#include "presentation/vehicle/interior_camera_anchors.h"

#include "core/context/corvane_application_context.h"
#include "core/services/service_locator.h"
#include "engine/scene/scene_object.h"
#include "presentation/vehicle/vehicle_data_provider.h"
#include "state/i_action_map.h"

namespace corvane::Behavior {

void VehicleInteriorCameraController::Start() {
    const auto* vehicle = Object().GetComponent<VehicleDataProvider>();
    if (!vehicle || !CorvaneApplicationContext::IsServer()) return;

    std::vector<VehicleInteriorCameraAnchorInfo> anchors;
    for (const auto& [pointId, localizationKey, transform] : vehicle->InteriorCameraAnchors()) {
        // An anchor without a transform has no pose to report and is left out.
        if (transform)
            anchors.push_back({pointId, {transform->LocalPosition(), transform->LocalRotation()}, localizationKey});
    }
    // Sent even when the list is empty.
    ServiceLocator::Get<IActionMap>().RequestSetVehicleInteriorCameraAnchors(anchors);
}

}  // namespace corvane::Behavior
