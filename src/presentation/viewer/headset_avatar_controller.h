// Keeps one avatar for each headset whose pose is known.
#pragma once

#include <map>

#include "core/geometry/pose3d.h"
#include "presentation/viewer/headset_avatar.h"

namespace corvane {

class HeadsetAvatarController final : public Component {
public:
    // Poses are taken as positions within the parent.
    explicit HeadsetAvatarController(SceneObject& avatarParent);

    // The viewer looks through that headset's eyes; the other avatars show once the camera has arrived.
    void EnableHeadsetPovCamera(const std::string& headsetId);
    void DisableAllHeadsetPovCameras(bool isVisible);

private:
    void Start() override;
    void OnPosesChanged(const std::map<std::string, Pose3D>& poses);

    Handle<SceneObject> avatarParent;
    std::map<std::string, Handle<HeadsetAvatar>> headsetAvatars;
    bool isHeadsetStreaming = false;
};

}  // namespace corvane
