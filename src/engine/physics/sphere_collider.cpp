/*
 * Answers casts and touch queries from one shared list, which OnEnabled and OnDisabled keep in
 * step with the live colliders. A cast shrinks the moving ball to a point and grows the collider
 * by the ball's radius, which leaves a ray against a sphere.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/json/json_reader.h"
#include "engine/scene/scene_object.h"

namespace corvane {
namespace {

// A vehicle has a handful, so testing them all is cheaper than any index.
std::vector<SphereCollider*> enabledColliders;

}  // namespace

std::optional<SphereCollider::Hit> SphereCollider::SphereCast(const Ray& ray, float radius, float maxDistance,
                                                              LayerMask layers) {
    std::optional<Hit> nearest;
    for (auto* collider : enabledColliders) {
        if (!(layers & MaskOfLayer(collider->Object().Layer()))) continue;
        const auto toCenter = collider->Transform().Position() - ray.Origin;
        const float along = glm::dot(toCenter, Normalized(ray.Direction));
        const float reach = radius + collider->WorldRadius();
        // Half the chord that the ray cuts from the grown sphere, squared, by Pythagoras. With
        // both radii 1 and the centre 10 straight ahead, reach is 2 and this is 4 - (100 - 100) =
        // 4, so they meet at 10 - 2 = 8.
        const float halfChordSquared = reach * reach - (glm::dot(toCenter, toCenter) - along * along);
        if (halfChordSquared < 0) continue;
        const float distance = along - std::sqrt(halfChordSquared);
        // A negative distance means that the ball starts inside or has the collider behind it.
        if (distance >= 0 && distance <= (nearest ? nearest->Distance : maxDistance)) nearest = {collider, distance};
    }
    return nearest;
}

std::vector<SphereCollider*> SphereCollider::Touching() const {
    if (!IsActiveAndEnabled()) return {};
    auto touching = enabledColliders;
    std::erase_if(touching, [this, center = Transform().Position(),
                             radius = WorldRadius()](const SphereCollider* other) {
        return other == this || glm::distance(center, other->Transform().Position()) > radius + other->WorldRadius();
    });
    return touching;
}

float SphereCollider::WorldRadius() const {
    // A ball cannot stretch, so the largest axis counts: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const auto scale = glm::abs(Transform().WorldScale());
    return Radius * std::max({scale.x, scale.y, scale.z});
}

void SphereCollider::Read(JsonFields& fields) {
    fields.Optional("radius", Radius);
}

void SphereCollider::OnEnabled() {
    enabledColliders.push_back(this);
}

void SphereCollider::OnDisabled() {
    std::erase(enabledColliders, this);
}

}  // namespace corvane
