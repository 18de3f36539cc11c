/*
 * Keeps a map from client id to pose up to date. Actions for one client carry a map with a single
 * entry, which Reduce merges into the live map or uses as the key to erase.
 */
#include "state/actions/headset_poses_state_actions.h"

namespace corvane::HeadsetPosesStateActions {

Action SetAll(const std::map<std::string, Pose3D>& poses) {
    return {ModType::SetAll, {.HeadsetPoses = poses}};
}

Action AddOrUpdateClientPose(const std::string& clientId, const Pose3D& pose) {
    return {ModType::AddOrUpdateClientPose, {.HeadsetPoses = {{clientId, pose}}}};
}

Action RemoveClientPose(const std::string& clientId) {
    // Reduce reads just the key, so the pose is a filler.
    return {ModType::RemoveClientPose, {.HeadsetPoses = {{clientId, Pose3D{}}}}};
}

void Reduce(VeloraState& state, const Action& action) {
    HeadsetPosesState& live = state.HeadsetPosesState;
    const HeadsetPosesState& given = action.Payload;
    switch (action.Type) {
        // Replaces the map, so clients absent from the payload vanish; the update below keeps
        // them.
        case ModType::SetAll: live = given; break;
        case ModType::AddOrUpdateClientPose:
            for (const auto& [id, pose] : given.HeadsetPoses) live.HeadsetPoses.insert_or_assign(id, pose);
            break;
        case ModType::RemoveClientPose:
            // Erasing an id that is not there does nothing.
            for (const auto& [id, pose] : given.HeadsetPoses) live.HeadsetPoses.erase(id);
            break;
        default: return WarnOfUnhandledAction("HeadsetPosesStateActions", static_cast<int>(action.Type));
    }
    state.MarkChanged(live);
}

}  // namespace corvane::HeadsetPosesStateActions
