/*
 * Keeps the map of headset avatars in step with the reported poses and decides which of them shows
 * and which one lends its camera. A pose update first retires the avatars whose id is gone, then
 * creates or reactivates one for each id left. While a client is streaming, avatars are hidden but
 * stay in the map, and pose updates are ignored.
 */
#include "presentation/viewer/headset_avatar_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/tasks/timers.h"
#include "model/animation_constants.h"
#include "state/orin_redux.h"

namespace corvane {
namespace {

using AnimationConstants::HeadsetPovTransition;

void Hide(HeadsetAvatar& avatar) {
    avatar.SetCameraPriority(0);
    avatar.Object().SetActive(false);
}

}  // namespace

HeadsetAvatarController::HeadsetAvatarController(SceneObject& avatarParent) : avatarParent(avatarParent) {}

void HeadsetAvatarController::EnableHeadsetPovCamera(const std::string& headsetId) {
    for (const auto& [id, avatar] : headsetAvatars) {
        avatar->SetCameraPriority(id == headsetId ? 1 : 0);
        // The chosen avatar disappears at once because the camera is moving into its head. An id
        // that matches none leaves all priorities at 0.
        id == headsetId ? avatar->ToggleVisibility(false) : avatar->ToggleDelayedVisibility(HeadsetPovTransition, true);
    }
}

void HeadsetAvatarController::DisableAllHeadsetPovCameras(bool isVisible) {
    for (const auto& [id, avatar] : headsetAvatars) {
        avatar->ToggleVisibility(isVisible);
        avatar->SetCameraPriority(0);
    }
}

void HeadsetAvatarController::Start() {
    Follow(Lifetime(), &VeloraState::NetworkClientInfoListState, [this](const NetworkClientInfoListState& clients) {
        isHeadsetStreaming = clients.IsAnyStreaming();
        if (!isHeadsetStreaming) return;
        for (const auto& [id, avatar] : headsetAvatars) Hide(*avatar);
    });
    Observe(&VeloraState::HeadsetPosesState, &HeadsetPosesState::HeadsetPoses)
        .Subscribe(Lifetime(), [this](const auto& poses) {
            if (!isHeadsetStreaming) OnPosesChanged(poses);
        });
}

void HeadsetAvatarController::OnPosesChanged(const std::map<std::string, Pose3D>& poses) {
    // The entry leaves the map now, but its object is destroyed only after the transition time. If
    // the id returns meanwhile, it gets a new avatar.
    std::erase_if(headsetAvatars, [&](const auto& entry) {
        const auto& [id, avatar] = entry;
        if (poses.contains(id)) return false;
        Hide(*avatar);
        Timers::After(avatar->Lifetime(), HeadsetPovTransition, [avatar] { avatar->Object().Destroy(); });
        return true;
    });

    const auto& view = OrinRedux::State().UiState.CameraViewMode;
    for (const auto& [id, pose] : poses) {
        auto& avatar = headsetAvatars[id];
        if (!avatar) {
            avatar = HeadsetAvatar::Create(*avatarParent, id);
            avatar->Transform().SetPositionAndRotation(pose.Position, pose.Rotation);
            avatar->ToggleVisibility(view.ViewMode == ViewMode::Orbit);
        }
        // Also brings back avatars that were hidden when streaming began, since those were never
        // erased.
        avatar->Object().SetActive(true);
    }
}

}  // namespace corvane
