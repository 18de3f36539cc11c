// Takes the pictures of the reflection view: a ball in the vehicle's paint, under the sky that is active.
#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"
#include "engine/tasks/task.h"

namespace corvane {

struct VehicleExteriorElementMaterialSetting;

class ReflectionThumbnailCaptureController final : public Component {
public:
    static constexpr int Layer = 30;

    // Builds ball and camera, out of every other camera's sight, on an object that is inactive at first.
    static ReflectionThumbnailCaptureController& Create(SceneObject& parent);

    ReflectionThumbnailCaptureController(Camera& thumbnailCamera, std::shared_ptr<Material> thumbnailMaterial)
        : thumbnailCamera(thumbnailCamera), thumbnailMaterial(std::move(thumbnailMaterial)) {}

    // Changes nothing for a type of paint that has no preset.
    void UpdateThumbnailMaterial(const VehicleExteriorElementMaterialSetting& colorInfo);
    // Draws at once, and ends a frame later. There is one camera, so await one capture before the next.
    Task<> CaptureEnvironmentReflectionTexture(std::shared_ptr<RenderTexture> renderTexture, CancellationToken token);

private:
    Handle<Camera> thumbnailCamera;
    std::shared_ptr<Material> thumbnailMaterial;
};

}  // namespace corvane
