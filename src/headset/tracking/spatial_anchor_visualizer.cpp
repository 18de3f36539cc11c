#include "headset/tracking/spatial_anchor_visualizer.h"

#include "core/services/service_locator.h"
#include "engine/scene/scene_object.h"
#include "headset/tracking/headset_tracking_service.h"
#include "state/orin_redux.h"

namespace corvane {

void SpatialAnchorVisualizer::Start() {
    ServiceLocator::Get<HeadsetTrackingService>().OnAnchorStatusUpdate().Subscribe(
        Lifetime(), [this](const SpatialAnchorStatus& status) { OnAnchorStatusUpdate(status); });
    Follow(Lifetime(), &VeloraState::HeadsetState, &HeadsetState::MeshingEnabled,
           [this](bool enabled) { OnMeshingEnabledStateChanged(enabled); });
}

void SpatialAnchorVisualizer::OnAnchorStatusUpdate(const SpatialAnchorStatus& status) {
    if (status.Result == AnchorResult::Updated) {
        if (anchor) anchor->UpdateAnchorTransform(status.Position, status.Rotation);
        return;
    }
    DestroyAnchor();
    if (status.Result == AnchorResult::Created) CreateAnchor(status.Position, status.Rotation);
}

void SpatialAnchorVisualizer::OnMeshingEnabledStateChanged(bool enabled) {
    showAnchor = enabled;
    UpdateAnchorVisibility(showAnchor);
}

void SpatialAnchorVisualizer::UpdateAnchorVisibility(bool visible) {
    if (anchor) anchor->Object().SetActive(visible);
}

void SpatialAnchorVisualizer::CreateAnchor(Vector3 position, Quaternion rotation) {
    anchor = SpatialAnchor::Create(Object());
    anchor->UpdateAnchorTransform(position, rotation);
    UpdateAnchorVisibility(showAnchor);
}

void SpatialAnchorVisualizer::DestroyAnchor() {
    if (anchor) anchor->Object().Destroy();
}

}  // namespace corvane
