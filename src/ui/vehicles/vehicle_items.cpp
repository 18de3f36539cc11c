/*
 * Ties the cards of vehicles and model variants to the state. A card subscribes once, in its
 * constructor, when it has no id yet; Setup or Initialize then gives it the id, its looks and its
 * toggle group. The subscriptions read the id afresh at each change, so a card can be set up again
 * for another vehicle.
 */
#include "ui/vehicles/vehicle_items.h"

#include <algorithm>

#include "model/vehicle/vehicle_settings.h"
#include "state/i_action_map.h"
#include "state/orin_redux.h"

namespace corvane {

VehicleItem::VehicleItem() {
    Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleId)
        .Subscribe(Lifetime(), [this](const NullableString& id) { OnActiveItemChanged(id); });
    Observe(&VeloraState::VehicleInfoListState, &VehicleInfoListState::VehicleInfos)
        .Subscribe(Lifetime(), [this](const auto& vehicleInfos) { UpdateLoadingDisplay(vehicleInfos); });
}

void VehicleItem::Setup(const VehicleSettings& settings, InteractiveToggleGroup& group) {
    SetItemId(settings.VehicleId);
    icon.SetSprite(settings.Icon);
    label.SetText(settings.DisplayName);
    toggle.SetToggleGroup(&group);
    // The state need not change after the setup, so its present values are applied by hand. This
    // has to follow SetItemId, because UpdateLoadingDisplay finds the vehicle by that id.
    OnActiveItemChanged(OrinRedux::State().VehicleState.ActiveVehicleId);
    UpdateLoadingDisplay(OrinRedux::State().VehicleInfoListState.VehicleInfos);
}

void VehicleItem::OnToggleValueChangedAction(bool value) {
    // Switching off asks for the empty id.
    ActionMap().RequestSetActiveVehicle(value ? ItemId() : "");
}

void VehicleItem::UpdateLoadingDisplay(const std::vector<VehicleInfo>& vehicleInfos) {
    const auto info = std::ranges::find(vehicleInfos, ItemId(), &VehicleInfo::VehicleId);
    // Any loading state but Loaded dims the icon. A vehicle that is not in the list leaves the
    // alpha as it was.
    if (info != vehicleInfos.end()) icon.SetAlpha(info->LoadingState == AssetLoadingState::Loaded ? 1 : UnloadedAlpha);
}

VehicleModelVariantItem::VehicleModelVariantItem() {
    Observe(&VeloraState::VehicleState, &VehicleState::ActiveVehicleModelVariantId)
        .Subscribe(Lifetime(), [this](const NullableString& id) { OnActiveItemChanged(id); });
}

void VehicleModelVariantItem::Initialize(const VehicleModelVariantSettings& settings, InteractiveToggleGroup& group) {
    SetItemId(settings.VehicleModelVariantId);
    icon.SetSprite(settings.Icon);
    label.SetText(settings.DisplayName);
    toggle.SetToggleGroup(&group);
    OnActiveItemChanged(OrinRedux::State().VehicleState.ActiveVehicleModelVariantId);
}

void VehicleModelVariantItem::OnToggleValueChangedAction(bool value) {
    // Switching off sends nothing; a request goes out only for the variant that is switched on.
    if (value) ActionMap().RequestSetActiveVehicleModelVariant(ItemId());
}

}  // namespace corvane
