// A visitor's head in the tablet's viewer. It glides after the pose that the headset reports, and the viewer can look
// through its eyes.
#pragma once

#include "engine/cameras/virtual_camera.h"
#include "engine/streams/subscription.h"
#include "engine/time/seconds.h"

namespace corvane {

class HeadsetAvatar final : public Component {
public:
    // With its body and its camera.
    static HeadsetAvatar& Create(SceneObject& parent, std::string headsetId);

    HeadsetAvatar(std::string headsetId, VirtualCamera& camera)
        : headsetId(std::move(headsetId)), virtualCamera(camera) {}

    void SetCameraPriority(int priority) { virtualCamera->SetPriority(priority); }
    // Either replaces a change that is still to come.
    void ToggleVisibility(bool isOn);
    void ToggleDelayedVisibility(Seconds delay, bool isOn);

private:
    void Update() override;

    std::string headsetId;
    Handle<VirtualCamera> virtualCamera;
    Subscription visibilityDelay;
};

}  // namespace corvane
