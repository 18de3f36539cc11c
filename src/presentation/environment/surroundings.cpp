/*
 * Creates the sky and the infinite ground as children of the given parent, with the components
 * that keep them up to date.
 */
#include "presentation/environment/surroundings.h"

#include "engine/graphics/primitives.h"
#include "engine/graphics/render_settings.h"
#include "presentation/environment/environment_controller.h"
#include "presentation/environment/physical_environment_controller.h"

namespace corvane {

void BuildSky(SceneObject& parent) {
    RenderSettings::Current().SkyMaterial = Material::Create(Shader::Get("Sky"));
    parent.CreateChild("Sky").AddComponent<EnvironmentController>();
}

SceneObject& BuildInfiniteGround(SceneObject& parent) {
    // It has melted into the sky long before its edge.
    constexpr float Size = 200;
    auto& ground = parent.CreateChild("InfiniteGround");
    // The renderer is made first, as an argument, and starts without a material; the controller
    // supplies one when it finds the active illumination.
    ground.AddComponent<PhysicalEnvironmentController>(
        ground.AddComponent<MeshRenderer>(Primitives::Plane(Size), nullptr));
    return ground;
}

}  // namespace corvane
