// Changes to the last reported poses of the headsets.
#pragma once

#include "state/actions/state_action.h"

namespace corvane::HeadsetPosesStateActions {

enum class ModType { SetAll, AddOrUpdateClientPose, RemoveClientPose };
using Action = StateAction<ModType, HeadsetPosesState>;

Action SetAll(const std::map<std::string, Pose3D>& poses);
Action AddOrUpdateClientPose(const std::string& clientId, const Pose3D& pose);
Action RemoveClientPose(const std::string& clientId);

void Reduce(VeloraState& state, const Action& action);

}  // namespace corvane::HeadsetPosesStateActions
