#include "views/triggers/vehicle_trigger_view.h"

#include "content/domains/i_content_manager.h"
#include "core/services/service_locator.h"
#include "model/triggers/i_trigger_service.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

std::string TitleOf(const VehicleState& state) {
    const auto domain = ServiceLocator::Get<IContentManager>().DomainSettings();
    const auto* vehicle = domain->GetVehicleSettings(state.ActiveVehicleId);
    if (!vehicle) return "";
    const auto* variant = vehicle->GetVehicleModelVariantSettings(state.ActiveVehicleModelVariantId);
    return vehicle->Brand + " " + (variant ? variant->VehiclePlateName() : vehicle->DisplayName);
}

}  // namespace

void VehicleTriggerGroup::SetupTriggers(const std::vector<TriggerInfo>& triggers,
                                        const TriggerAction& onSelectionValueChanged) {
    InstantiateChildren(triggers.size());
    for (std::size_t i = 0; i < triggers.size(); ++i) (*this)[i].Setup(triggers[i], cycle, onSelectionValueChanged);
}

VehicleTriggerView::VehicleTriggerView(const TriggerGroup& group, int groupIndex)
    : View(group.LocalizationKey), triggerGroupId(group.GroupId), triggerGroupIndex(groupIndex) {
    SetName((triggerGroupId.empty() ? group.Name : triggerGroupId) + "View");
}

void VehicleTriggerView::Initialize() {
    SetViewVisibility(false);
    Follow(Lifetime(), &VeloraState::VehicleState, [this](const auto& state) { OnVehicleStateChanged(state); });
    Follow(Lifetime(), &VeloraState::TriggerState, [this](const auto& state) { OnTriggerStateChanged(state); });
}

bool VehicleTriggerView::Lists(const TriggerInfo& trigger) const {
    if (trigger.HiddenInUI) return false;
    return triggerGroupId.empty() ? trigger.GroupIndex == triggerGroupIndex : trigger.GroupId == triggerGroupId;
}

void VehicleTriggerView::OnTriggerStateChanged(const TriggerState& state) {
    std::vector<TriggerInfo> triggers;
    std::ranges::copy_if(state.AvailableHeroTriggers, std::back_inserter(triggers),
                         [this](const TriggerInfo& trigger) { return Lists(trigger); });
    vehicleTriggerGroup.SetupTriggers(
        triggers, [](const std::string& id) { ServiceLocator::Get<ITriggerService>().CallTrigger(id); });
    vehicleTriggerGroup.SetActive(!triggers.empty());
    SetViewVisibility(!triggers.empty());
    SetActiveItemsAmount(static_cast<int>(std::ranges::count_if(triggers, &TriggerInfo::Active)));
}

void VehicleTriggerView::OnVehicleStateChanged(const VehicleState& state) {
    if (IsNullOrEmpty(state.ActiveVehicleId)) SetViewVisibility(false);
    heroTitle.SetText(TitleOf(state));
}

}  // namespace corvane
