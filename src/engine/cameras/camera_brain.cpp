#include "engine/cameras/camera_brain.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/time/clock.h"
#include "engine/tweens/ease.h"

namespace corvane {

void CameraBrain::ResetState() {
    shown.reset();
    blendingFrom.reset();
}

void CameraBrain::LateUpdate() {
    auto* const highest = VirtualCamera::OfHighestPriority();
    if (!highest) return;
    if (std::exchange(liveCamera, highest).Get() != highest) {
        blendingFrom = shown;
        blendStart = Clock::FrameTime();
    }

    const auto elapsed = Clock::FrameTime() - blendStart;
    if (elapsed >= blendDuration) blendingFrom.reset();
    const auto target = highest->Evaluate();
    Show(blendingFrom
             ? Blend(*blendingFrom, target, ApplyEase(Ease::InOutSine, static_cast<float>(elapsed / blendDuration)))
             : target);
}

void CameraBrain::Show(const CameraPose& pose) {
    shown = pose;
    Transform().SetPositionAndRotation(pose.Position, pose.Rotation);
    if (auto* camera = Object().GetComponent<Camera>()) camera->FieldOfView = pose.FieldOfView;
}

}  // namespace corvane
