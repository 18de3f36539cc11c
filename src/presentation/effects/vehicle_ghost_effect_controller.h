// Gives renderers the ghost look that suits the illumination. A headset shows the real room, which is taken to be
// light.
#pragma once

#include <map>

#include "engine/graphics/mesh_renderer.h"
#include "state/sub_states/shared_states.h"

namespace corvane {

class VehicleGhostEffectController final : public Component {
public:
    static constexpr auto DefaultEnvironmentIlluminationType = EnvironmentIlluminationType::Light;

    void Read(JsonFields& fields) override;

private:
    void Start() override;

    void ApplyLook(EnvironmentIlluminationType type) const;
    std::vector<std::shared_ptr<Material>> Materials() const;

    std::vector<Handle<MeshRenderer>> rendererList;
    std::map<EnvironmentIlluminationType, std::shared_ptr<Material>> ghostEffectMaterials;
};

}  // namespace corvane
