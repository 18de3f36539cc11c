// Small components that tie an object to the main camera, or a camera to the mode of the screen.
#pragma once

#include "engine/cameras/virtual_camera.h"
#include "model/viewer/viewer_records.h"

namespace corvane {

// Raises a camera above the viewer's own while the screen is in a given mode.
class CameraPriorityByViewMode final : public Component {
public:
    CameraPriorityByViewMode(VirtualCamera& virtualCamera, ViewModus targetViewMode, int cameraPriority = 2);

private:
    void Start() override;

    Handle<VirtualCamera> virtualCamera;
    ViewModus targetViewMode;
    int cameraPriority;
};

// Lets its object grow with its distance, within limits, so that it stays easy to see.
class DistanceBasedScale final : public Component {
public:
    void Read(JsonFields& fields) override;

private:
    void LateUpdate() override;

    float baseDistance = 2;
    float maxDistance = 3;
    float baseScale = 0.08f;
};

enum class AlignWithCameraMode {
    LookAtCamera,
    OnServerAlignWithCamera,
    OnClientAlignWithCamera,
    AlwaysAlignWithCamera
};
CORVANE_ENUM_NAMES(AlignWithCameraMode, LookAtCamera, OnServerAlignWithCamera, OnClientAlignWithCamera,
                   AlwaysAlignWithCamera)

// Keeps its object readable: parallel to the picture, which suits a screen, or turned to the eye, which suits a
// headset.
class LookAtCamera final : public Component {
public:
    void Read(JsonFields& fields) override;

private:
    void LateUpdate() override;

    AlignWithCameraMode alignWithCameraMode = AlignWithCameraMode::OnServerAlignWithCamera;
};

}  // namespace corvane
