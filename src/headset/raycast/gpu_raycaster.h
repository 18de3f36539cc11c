// Finds the first drawn surface along a ray, on the layers and within the distance set for this component.
#pragma once

#include "headset/raycast/geometry.h"

namespace corvane {

class GpuRaycaster final : public Component {
public:
    std::optional<RaycastHit> CastGpuRay(const Ray& ray);

    float MaxCastDistance = 10;
    corvane::LayerMask LayerMask = AllLayers;
    // Is moved to each hit.
    Handle<SceneObject> DebugVisualizer;

private:
    void Start() override { Geometry::Init(); }
};

}  // namespace corvane
