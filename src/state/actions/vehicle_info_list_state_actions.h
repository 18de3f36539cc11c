// Changes to the loading states of the vehicles.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::VehicleInfoListStateActions {

enum class ModType { SetAll, SetVehicleLoadingState };
using Action = StateAction<ModType, VehicleInfoListState>;

Action SetAll(const VehicleInfoListState& state);
Action SetVehicleLoadingState(const std::string& vehicleId, AssetLoadingState state);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::VehicleInfoListStateActions
