// Tells the wearer what the headset is busy with, on a panel that floats in the room. The panel stays where it is for
// as long as it can be read there, and otherwise comes back in front of the wearer.
#pragma once

#include "assets/sync/i_asset_syncer.h"
#include "model/headset/calibration.h"
#include "model/headset/update_status.h"
#include "presentation/status/spatial_overlay_element.h"

namespace corvane {

class SpatialOverlayController final : public Component {
public:
    static constexpr Seconds FadeDuration{0.4};
    static constexpr Seconds AnimationTime{0.3};
    static constexpr Seconds RepositionInterval{1};
    // In metres, and the angle in degrees.
    static constexpr float DistanceFromUser = 1.2f;
    static constexpr float RepositionMaxDistance = 3;
    static constexpr float RepositionMinDistance = 0.8f;
    static constexpr float MaxHorizontalAngle = 45;
    static constexpr float VerticalThreshold = 0.3f;

    // Builds the panel, with a card for each kind of status.
    static SpatialOverlayController& Create(SceneObject& parent);

    void ToggleOverlay(SpatialOverlayElementType elementType, const OverlayStatus& status);

    void OnCalibrationStatusChanged(CalibrationPhase phase);
    void OnSyncProgress(float progress);
    void OnSyncStatus(AssetSyncStatus status);
    void OnSpatialMeshingChanged(const std::string& text);
    void OnFirmwareState(const FirmwareUpdateState& state);
    void OnAppUpdateStatusChanged(UpdateStatus status);

private:
    void Start() override;
    void LateUpdate() override;

    void StackElements();
    void PlaceInFrontOfCamera();
    void RotateTowardsCamera(const corvane::Transform& camera);
    void RepositionOverlay();

    std::vector<Handle<SpatialOverlayElement>> spatialOverlayElements;
    Tween positionTween;
    bool initialPlacementDone = false;
};

}  // namespace corvane
