// Switches materials into and out of the transition mode in which spawn animations dissolve them.
#pragma once

#include <memory>
#include <set>

#include "engine/graphics/material.h"
#include "engine/lifetime/service.h"
#include "engine/scene/scene_object.h"
#include "model/materials/shader_service_resources.h"

namespace corvane {

class ShaderService final : public Service {
public:
    explicit ShaderService(ShaderServiceResources resources) : resources(std::move(resources)) {}

    // Leaving the mode keeps the transition shader.
    void ToggleShadersTransitionMode(Material& material, bool toShaderWithTransition) const;
    static void ToggleAlphaClip(Material& material, bool enabled);

    // CleanUp spares the materials of the renderers under a registered object.
    void RegisterToIgnoreContainer(SceneObject& object);
    void UnregisterFromIgnoreContainer(SceneObject& object);

    // Stops the tweens of the transition materials that no renderer of the scene uses any more. A material is freed
    // with its last user, and a tween's callback may be just that.
    void CleanUp();

private:
    ShaderServiceResources resources;
    std::set<std::weak_ptr<Material>, std::owner_less<>> materialsToIgnore;
};

}  // namespace corvane
