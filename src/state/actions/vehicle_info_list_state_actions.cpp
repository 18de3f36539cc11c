/*
 * Replaces the list of vehicles or updates the loading state of one of them. Single updates travel
 * as a list with one entry that holds just the id and the new state.
 */
#include "state/actions/vehicle_info_list_state_actions.h"

#include <algorithm>

namespace corvane::VehicleInfoListStateActions {

Action SetAll(const VehicleInfoListState& state) {
    return {ModType::SetAll, state};
}

Action SetVehicleLoadingState(const std::string& vehicleId, AssetLoadingState state) {
    return {ModType::SetVehicleLoadingState, {.VehicleInfos = {{vehicleId, state}}}};
}

void Reduce(VeloraState& state, const Action& action) {
    VehicleInfoListState& live = state.VehicleInfoListState;
    const VehicleInfoListState& given = action.Payload;
    switch (action.Type) {
        case ModType::SetAll: live = given; break;
        case ModType::SetVehicleLoadingState:
            for (const VehicleInfo& update : given.VehicleInfos) {
                // Takes the first entry with that id. An unknown id is skipped without a log
                // entry, and no vehicle is added.
                const auto known = std::ranges::find(live.VehicleInfos, update.VehicleId, &VehicleInfo::VehicleId);
                if (known != live.VehicleInfos.end()) known->LoadingState = update.LoadingState;
            }
            break;
    }
    state.MarkChanged(live);
}

}  // namespace corvane::VehicleInfoListStateActions
