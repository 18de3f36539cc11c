/*
 * Casts synchronously with the component's layers and reach, and puts the visualizer on the hit;
 * after a miss it stays where it was.
 */
#include "headset/raycast/gpu_raycaster.h"

#include "engine/scene/scene_object.h"

namespace corvane {

std::optional<RaycastHit> GpuRaycaster::CastGpuRay(const Ray& ray) {
    auto hit = Geometry::Raycast(ray, {.Layers = LayerMask, .MaxDistance = MaxCastDistance});
    if (hit && DebugVisualizer) DebugVisualizer->Transform().SetPosition(hit->Point);
    return hit;
}

}  // namespace corvane
