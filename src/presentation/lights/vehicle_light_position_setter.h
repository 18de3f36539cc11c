// Marks a light source: it tells the flares and beams on and beneath its object where they are and where they point.
#pragma once

#include <optional>

#include "engine/graphics/mesh_renderer.h"

namespace corvane {

class VehicleLightPositionSetter final : public Component {
public:
    void SetMaterialTransformInputs();

private:
    void OnEnabled() override { SetMaterialTransformInputs(); }
    // After the tweens, or a beam would trail its turning vehicle by a frame.
    void LateUpdate() override;

    std::optional<std::vector<Handle<MeshRenderer>>> childRenderers;
    Vector3 cachePosition{0};
    Quaternion cacheRotation = NoRotation;
};

}  // namespace corvane
