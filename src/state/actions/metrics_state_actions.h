// Changes to the usage figures.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::MetricsStateActions {

// A new figure needs a value here, a creator that fills its field, and a branch in Reduce that
// copies that same field.
enum class ModType {
    SetAll,
    SetAppStartCount,
    SetUsages,
    SetSelectedVehicleModels,
    SetSelectedVehicleColors,
    SetSelectedVehicleRims,
    SetSelectedVehicleInteriorConfigurations,
    SetSelectedVehicleInteriorModifications,
    SetSelectedBackgroundMusic,
    SetSelectedSkybox,
    SetSelectedGround,
    SetSelectedVirtualDisplay
};
using Action = StateAction<ModType, MetricsState>;

Action SetAll(const MetricsState& state);
Action SetAppStartCount(int count);
// Replaces the average and both session lists at once; there is no kind that changes one of them
// alone.
Action SetUsages(float averageDuration, const std::vector<DateTimeValue>& lastWeek,
                 const std::vector<DateTimeValue>& lastYear);
Action SetSelectedVehicleModels(const std::vector<KeyFloatValue>& shares);
// Colours, rims and the two interior figures take wrapped lists, while models, music, skybox,
// ground and virtual display take plain key and value pairs.
Action SetSelectedVehicleColors(const std::vector<WrappedKeyFloatValueList>& shares);
Action SetSelectedVehicleRims(const std::vector<WrappedKeyFloatValueList>& shares);
Action SetSelectedVehicleInteriorConfigurations(const std::vector<WrappedKeyFloatValueList>& shares);
Action SetSelectedVehicleInteriorModifications(const std::vector<WrappedKeyFloatValueList>& shares);
Action SetSelectedBackgroundMusic(const std::vector<KeyFloatValue>& shares);
Action SetSelectedSkybox(const std::vector<KeyFloatValue>& shares);
Action SetSelectedGround(const std::vector<KeyFloatValue>& shares);
Action SetSelectedVirtualDisplay(const std::vector<KeyFloatValue>& shares);

// Alters just the fields that belong to the action's kind, except for SetAll, which replaces
// everything.
void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::MetricsStateActions
