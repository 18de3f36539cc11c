/*
 * Follows the vehicle state, looks up the description for the active vehicle and variant, and
 * fades the panel or its text when that description changes. Separately, drags set the height,
 * between MinHeight and the room last given through SetRoom.
 */
#include "ui/overlays/vehicle_general_info_text_overlay.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "state/orin_redux.h"

namespace corvane {

VehicleGeneralInfoTextOverlay::VehicleGeneralInfoTextOverlay()
    : InfoTextOverlay("VehicleGeneralInfoTextOverlay", /*startsMinimized=*/true) {
    // The base constructor does not call this, so the first call here switches the drag detector
    // off for the minimized start.
    OnAnimationFinished();
    // Capped because the room may have shrunk since: with a height of 600 and room for 400, the
    // drag starts from 400 and takes effect at once.
    touchGesturesDetector.OnDragStarted.Subscribe(
        Lifetime(), [this](Vector2) { heightAtDragStart = std::min(PreferredHeight(), maxHeight); });
    // Pixels become canvas units: at 1.5 pixels per unit, an offset of 90 adds 60 to the starting
    // height.
    touchGesturesDetector.OnDragDetected.Subscribe(
        Lifetime(), [this](Vector2 offset) { Resize(heightAtDragStart + offset.y / pixelsPerUnit); });
    Observe(&VeloraState::VehicleState).Subscribe(Lifetime(), [this](const auto& state) {
        OnVehicleStateChanged(state);
    });
}

void VehicleGeneralInfoTextOverlay::SetRoom(float height, float scale) {
    // Never below MinHeight, as std::clamp in Resize needs its lower bound not to exceed the upper
    // one.
    maxHeight = std::max(height, MinHeight);
    // A scale of zero or less keeps the previous one, since drags divide by it.
    if (scale > 0) pixelsPerUnit = scale;
}

void VehicleGeneralInfoTextOverlay::Receive(std::string_view command, const Json& argument) {
    if (command != "room") return Control::Receive(command, argument);
    SetRoom(argument.at("height").get<float>(), argument.at("scale").get<float>());
}

void VehicleGeneralInfoTextOverlay::OnAnimationFinished() {
    touchGesturesDetector.SetActive(!IsMinimized());
}

void VehicleGeneralInfoTextOverlay::OnVehicleStateChanged(const VehicleState& state) {
    const auto domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    const auto* vehicle = domain->GetVehicleSettings(state.ActiveVehicleId);
    const auto* found = vehicle ? vehicle->GetVehicleGeneralInfo(state.ActiveVehicleModelVariantId) : nullptr;
    const auto info = found ? std::optional(*found) : std::nullopt;
    const auto previous = std::exchange(currentGeneralInfo, info);
    // The state also changes for other reasons; an equal description must not restart a fade.
    if (info == previous) return;
    if (!info) return FadeOverlay(0);

    const auto setText = [this, info] {
        localizedContentText.SetLocalizationKey(info->LocalizedDescriptionKey, info->LocalizedDescriptionStoreType);
    };
    // From one description to another just the text fades, and the panel stays as it is, minimized
    // or open.
    if (previous) return FadeThrough(localizedContentText, setText);
    // The panel was fading out or hidden, so the text is put in place before it fades in.
    ChangeAtOnce(localizedContentText, setText);
    FadeOverlay(1);
}

void VehicleGeneralInfoTextOverlay::Resize(float height) {
    preferredHeight.Set(std::clamp(height, MinHeight, maxHeight));
}

}  // namespace corvane
