/*
 * Adjusts cameras and objects to the viewer. The priority component reacts to changes of the UI
 * state, whereas scaling and turning are worked out afresh in LateUpdate from the main camera, and
 * leave the object untouched while there is none.
 */
#include "presentation/viewer/camera_helpers.h"

#include "core/context/corvane_application_context.h"
#include "engine/graphics/camera.h"
#include "engine/json/json_reader.h"
#include "engine/scene/transform.h"
#include "state/orin_redux.h"

namespace corvane {

CameraPriorityByViewMode::CameraPriorityByViewMode(VirtualCamera& virtualCamera, ViewModus targetViewMode,
                                                   int cameraPriority)
    : virtualCamera(virtualCamera), targetViewMode(targetViewMode), cameraPriority(cameraPriority) {}

void CameraPriorityByViewMode::Start() {
    Observe(&VeloraState::UiState).Subscribe(Lifetime(), [this](const UiState& state) {
        virtualCamera->SetPriority(state.ViewMode == targetViewMode ? cameraPriority : 0);
    });
}

void DistanceBasedScale::Read(JsonFields& fields) {
    fields.Optional("baseDistance", baseDistance);
    fields.Optional("maxDistance", maxDistance);
    fields.Optional("baseScale", baseScale);
    // The base distance is a divisor later on, and std::clamp needs its lower limit not to exceed
    // the upper one.
    if (baseDistance <= 0 || baseDistance > maxDistance)
        fields.Fail("baseDistance", "must lie between 0 and maxDistance");
}

void DistanceBasedScale::LateUpdate() {
    const auto* camera = Camera::Main();
    if (!camera) return;
    const float distance = glm::distance(Transform().Position(), camera->Transform().Position());
    // With the defaults, the scale is 0.08 up to a distance of 2, 0.1 at 2.5, and 0.12 from 3
    // onwards.
    Transform().SetLocalScale(Vector3(baseScale * std::clamp(distance, baseDistance, maxDistance) / baseDistance));
}

void LookAtCamera::Read(JsonFields& fields) {
    fields.Optional("alignWithCameraMode", alignWithCameraMode);
}

void LookAtCamera::LateUpdate() {
    const auto* camera = Camera::Main();
    if (!camera) return;
    using enum AlignWithCameraMode;
    // The mode that means aligning on this machine; the other role's mode makes the object turn to
    // the eye here.
    const auto modeOfThisRole =
        CorvaneApplicationContext::IsServer() ? OnServerAlignWithCamera : OnClientAlignWithCamera;
    const bool aligns = alignWithCameraMode == AlwaysAlignWithCamera || alignWithCameraMode == modeOfThisRole;
    const auto& eye = camera->Transform();
    // The direction runs from the eye to the object, so the object faces the same way as the
    // camera looks in both cases.
    Transform().SetRotation(aligns ? eye.Rotation() : LookRotation(Transform().Position() - eye.Position()));
}

}  // namespace corvane
