// Marks the room's anchor for as long as there is one. The marker shows only while the room's mesh does.
#pragma once

#include "headset/tracking/spatial_anchor.h"
#include "headset/tracking/tracking_status.h"

namespace corvane {

class SpatialAnchorVisualizer final : public Component {
    void Start() override;
    void OnAnchorStatusUpdate(const SpatialAnchorStatus& status);
    void OnMeshingEnabledStateChanged(bool enabled);
    void UpdateAnchorVisibility(bool visible);
    void CreateAnchor(Vector3 position, Quaternion rotation);
    void DestroyAnchor();

    bool showAnchor = false;
    Handle<SpatialAnchor> anchor;
};

}  // namespace corvane
