/*
 * Writes the world position and forward direction of the renderers on and beneath the object into
 * their materials, when enabled and again after the object has moved or turned. The renderers are
 * gathered on the first call and kept.
 */
#include "presentation/lights/vehicle_light_position_setter.h"

#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

constexpr float SamePositionWithin = 1e-5f;
// The dot product of two unit rotations is the cosine of half the angle between them, so this lets
// about 0.16 degrees pass. Slow turns still add up, as the cache changes only when the inputs are
// written.
constexpr float SameRotationAbove = 0.999999f;

}  // namespace

void VehicleLightPositionSetter::SetMaterialTransformInputs() {
    if (!childRenderers) {
        const auto renderers = Object().GetComponentsInChildren<MeshRenderer>();
        childRenderers.emplace(renderers.begin(), renderers.end());
    }
    cachePosition = Transform().Position();
    cacheRotation = Transform().Rotation();
    for (const auto& renderer : *childRenderers) {
        const auto material = renderer ? renderer->Material() : nullptr;
        if (!material) continue;
        material->SetVector("_SourcePosition", {renderer->Transform().Position(), 0});
        material->SetVector("_SourceDirection", {renderer->Transform().Forward(), 0});
    }
}

void VehicleLightPositionSetter::LateUpdate() {
    const bool isUnchanged = glm::distance(Transform().Position(), cachePosition) < SamePositionWithin &&
                             glm::dot(Transform().Rotation(), cacheRotation) > SameRotationAbove;
    if (!isUnchanged) SetMaterialTransformInputs();
}

}  // namespace corvane
