// A ball around its object that casts can hit and other colliders can touch, while it is enabled.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/scene/component.h"

namespace corvane {

class SphereCollider final : public Component {
public:
    struct Hit {
        SphereCollider* Collider;
        float Distance;
    };

    // The nearest collider that a ball meets on its way along the ray. One that it starts in does not count.
    static std::optional<Hit> SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers = AllLayers);

    std::vector<SphereCollider*> Touching() const;
    float WorldRadius() const;

    void Read(JsonFields& fields) override;

    // Before its object's scale.
    float Radius = 0.5f;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace corvane
