// Lists the triggers of one group of the active vehicle, and fires the one that is tapped.
#pragma once

#include "ui/controls/control_list.h"
#include "ui/tabs/view.h"
#include "views/triggers/vehicle_trigger_item.h"

namespace corvane {

struct TriggerState;
struct VehicleState;

class VehicleTriggerGroup final : public ItemList<VehicleTriggerItem> {
public:
    using ItemList::ItemList;

    void SetupTriggers(const std::vector<TriggerInfo>& triggers, const TriggerAction& onSelectionValueChanged);

private:
    InteractiveToggleGroup cycle{/*allowSwitchOff=*/false};
};

class VehicleTriggerView final : public View {
public:
    // The index counts only for a group without an id.
    explicit VehicleTriggerView(const TriggerGroup& group, int groupIndex = 0);

    void Initialize() override;

private:
    bool Lists(const TriggerInfo& trigger) const;
    void OnTriggerStateChanged(const TriggerState& state);
    void OnVehicleStateChanged(const VehicleState& state);

    std::string triggerGroupId;
    int triggerGroupIndex;

    VehicleTriggerGroup vehicleTriggerGroup{this, "vehicleTriggerGroup"};
    Label heroTitle{this, "heroTitle"};
};

}  // namespace corvane
