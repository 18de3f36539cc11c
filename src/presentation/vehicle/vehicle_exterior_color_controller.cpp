/*
 * Paints the vehicle when the active colour in the state changes, and turns a key press or a pinch
 * into a request for the next colour. The two halves meet only through the state: RequestNextColor
 * paints nothing itself, and OnColorChanged does so once a new id arrives there. Both look up ids
 * in exteriorColors, which the active variant fills.
 */
#include "presentation/vehicle/vehicle_exterior_color_controller.h"

#include "content/domains/i_content_manager.h"
#include "core/context/corvane_application_context.h"
#include "core/input/input_actions.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/timers.h"
#include "model/headset/i_gesture_detection_service.h"
#include "presentation/vehicle/vehicle_data_provider.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

void VehicleExteriorColorController::Start() {
    vehicleDataProvider = Object().GetComponent<VehicleDataProvider>();
    const auto domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    const auto* settings = domain->GetVehicleSettings(vehicleDataProvider->VehicleId());
    // Without settings nothing below is subscribed, so keys and pinches have no effect either.
    if (!settings) {
        return DebugConsole::LogError(LogScope::Vehicle,
                                      "No active domain has the colours of " + Object().Name() + ".");
    }

    // The variant first, since it says which colours there are. The domain is captured to keep the settings alive.
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveVehicleModelVariantId,
           [this, domain, settings](const NullableString& variantId) {
               exteriorColors = settings->GetVehicleVariantExteriorMaterials(variantId, true);
           });
    Follow(Lifetime(), &VeloraState::VehicleState, &VehicleState::ActiveExteriorColorId,
           [this](const NullableString& colorId) { OnColorChanged(colorId); });

    // Subscribed before the role is tested, so the key works on the server as well as on a client.
    ServiceLocator::Get<InputActions>().Keyboard().ChangeVehiclerColor.Subscribe(Lifetime(),
                                                                                 [this] { RequestNextColor(); });
    if (CorvaneApplicationContext::IsServer()) return;
    // The gesture service is optional; without it the key remains.
    if (const auto* gestures = ServiceLocator::TryGet<IGestureDetectionService>()) {
        gestures->OnRightHandGestureDetected().Subscribe(Lifetime(), [this](GestureType gesture) {
            if (gesture == GestureType::Pinch) RequestNextColor();
        });
    }
}

void VehicleExteriorColorController::OnColorChanged(const NullableString& colorId) {
    // Stores the new id and compares the old one in a single step, so a repeated id doesn't start
    // another fade.
    if (std::exchange(currentColorId, colorId) == colorId) return;
    const auto color = std::ranges::find(exteriorColors, colorId, &VehicleExteriorMaterial::ColorId);
    // An id that isn't in the list, null included, leaves the paint as it is.
    if (color != exteriorColors.end()) vehicleDataProvider->SetExteriorMaterial(*color);
}

void VehicleExteriorColorController::RequestNextColor() {
    if (!pinchingAllowed) return;
    auto color = std::ranges::find(exteriorColors, currentColorId, &VehicleExteriorMaterial::ColorId);
    if (color == exteriorColors.end())
        return DebugConsole::LogError(LogScope::Vehicle, "Current color index not found!");

    // Wraps round: after the last of three colours comes the first. With a single colour the
    // request names that same colour again.
    if (++color == exteriorColors.end()) color = exteriorColors.begin();
    ServiceLocator::Get<IActionMap>().RequestSetVehicleExteriorColor(color->ColorId);
    // One pause of PinchTimeout serves key and pinch alike, so a held pinch can't race through the
    // colours. The error path above returns before it starts.
    pinchingAllowed = false;
    Timers::After(Lifetime(), PinchTimeout, [this] { pinchingAllowed = true; });
}

}  // namespace corvane
