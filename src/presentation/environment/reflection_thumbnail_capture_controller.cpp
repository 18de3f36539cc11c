/*
 * Builds a small stage with a painted ball and a camera of its own, and renders it into textures
 * on demand. The same paint material is handed to the ball and to the controller, which is how
 * UpdateThumbnailMaterial reaches the ball. A caller sets the paint first and then captures, as
 * the picture is drawn during the capture call.
 */
#include "presentation/environment/reflection_thumbnail_capture_controller.h"

#include "core/services/service_locator.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/primitives.h"
#include "engine/lifetime/scope_exit.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/waits.h"
#include "presentation/materials/material_functions.h"

namespace corvane {

ReflectionThumbnailCaptureController& ReflectionThumbnailCaptureController::Create(SceneObject& parent) {
    constexpr float DepthBelowTheShow = 400;
    constexpr float BallRadius = 0.5f;
    constexpr Vector3 CameraOffset{-2.6f, 0.8f, 2.9f};

    auto& stage = parent.CreateChild("ReflectionThumbnails", Activity::Inactive);
    stage.SetLayer(Layer);
    stage.Transform().SetLocalPosition(Directions::Up * -DepthBelowTheShow);
    const auto paint = Material::Create(Shader::Get("CarPaint"));
    stage.AddComponent<MeshRenderer>(Primitives::Sphere(BallRadius, 64), paint);

    auto& camera = stage.CreateChild("Camera").AddComponent<Camera>();
    // Disabled, so that it draws when Render is called and not with each frame.
    camera.SetEnabled(false);
    camera.CullingMask = MaskOfLayer(Layer);
    // The camera is about 3.98 from the centre, so the ball of radius 0.5 takes up some 14.4 of
    // these 22 degrees.
    camera.FieldOfView = 22;
    camera.Transform().SetLocalPosition(CameraOffset);
    // Needs the position set above, from which the direction is worked out.
    camera.Transform().LookAt(stage.Transform().Position());
    return stage.AddComponent<ReflectionThumbnailCaptureController>(camera, paint);
}

void ReflectionThumbnailCaptureController::UpdateThumbnailMaterial(
    const VehicleExteriorElementMaterialSetting& colorInfo) {
    // A missing preset container is no error here: the ball just keeps its paint.
    const auto* presets = ServiceLocator::TryGet<MaterialPresetsContainer>(/*silentError=*/true);
    if (const auto* preset = presets ? presets->GetPreset(colorInfo.MaterialType) : nullptr)
        MaterialFunctions::UpdateMaterialParametersFromPreset(*thumbnailMaterial, *preset, colorInfo);
}

Task<> ReflectionThumbnailCaptureController::CaptureEnvironmentReflectionTexture(
    std::shared_ptr<RenderTexture> renderTexture, CancellationToken token) {
    // Runs on cancellation too, and holds the camera's handle instead of this, since the component
    // may be gone by then.
    const ScopeExit release([camera = thumbnailCamera] {
        if (camera) camera->TargetTexture = nullptr;
    });
    thumbnailCamera->TargetTexture = std::move(renderTexture);
    thumbnailCamera->Render();
    co_await NextFrame(token);
}

}  // namespace corvane
