/*
 * Keeps a list of the enabled virtual cameras, picks the highest ranked, and works out a pose from
 * the rig on the object or from its own transform.
 */
#include "engine/cameras/virtual_camera.h"

#include <algorithm>

#include "engine/cameras/camera_rigs.h"
#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

std::vector<VirtualCamera*> enabledCameras;
std::uint64_t raiseCount = 0;

}  // namespace

VirtualCamera* VirtualCamera::OfHighestPriority() {
    const auto rank = [](const VirtualCamera* camera) { return std::pair(camera->priority, camera->raisedAt); };
    // Cameras whose priority was never raised share raisedAt 0; between those of equal priority
    // max returns the first in the list, the one enabled earliest.
    return enabledCameras.empty() ? nullptr : std::ranges::max(enabledCameras, {}, rank);
}

void VirtualCamera::SetPriority(int value) {
    // The exchange yields the old value, so only an increase takes a new number. Lowering or
    // repeating a priority keeps the earlier one.
    if (value > std::exchange(priority, value)) raisedAt = ++raiseCount;
}

CameraPose VirtualCamera::Evaluate() {
    if (const auto* orbit = Object().GetComponent<OrbitalFollow>(); orbit && orbit->Target) {
        const auto position = orbit->CameraPosition();
        const auto pivot = (LookAt ? LookAt : orbit->Target)->Position();
        return {position, LookRotation(pivot - position), FieldOfView, pivot};
    }
    if (const auto* panTilt = Object().GetComponent<PanTilt>(); panTilt && panTilt->IsEnabled()) {
        // Written into the transform itself, so the view stays turned after the PanTilt is
        // disabled.
        Transform().SetLocalEulerAngles({panTilt->TiltAxis.Value, panTilt->PanAxis.Value, 0});
    }
    return {Transform().Position(), Transform().Rotation(), FieldOfView};
}

void VirtualCamera::OnEnabled() {
    enabledCameras.push_back(this);
}

void VirtualCamera::OnDisabled() {
    std::erase(enabledCameras, this);
}

}  // namespace corvane
