/*
 * Moves single materials between their usual look and transition mode, and stops tweens on
 * transition materials that have dropped out of the scene. Transition mode is a shader swap where
 * the resources name one, plus a keyword, a float and alpha clipping that are set together.
 * Clean-up compares the materials in the scene with a list of exempt ones that is held weakly.
 */
#include "presentation/materials/shader_service.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/tweens/tweens.h"
#include "model/materials/material_parameter_constants.h"
#include "platform/bundles/built_in_assets.h"

namespace corvane {
namespace {

namespace Parameter = MaterialParameterConstants;

// Renderers often share materials; the set makes each one count once. Inactive objects are
// searched too, so hidden content still counts as a user.
std::set<std::shared_ptr<Material>> MaterialsUnder(SceneObject& object) {
    std::set<std::shared_ptr<Material>> materials;
    for (const MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
        materials.insert(renderer->SharedMaterials().begin(), renderer->SharedMaterials().end());
    return materials;
}

}  // namespace

void ShaderService::ToggleShadersTransitionMode(Material& material, bool toShaderWithTransition) const {
    // A shader without an entry in the map stays as it is, but the keyword, the float and the
    // alpha clipping below are still set.
    const auto transition = resources.ShaderTransitionMapByName.find(material.Shader().Name);
    if (toShaderWithTransition && transition != resources.ShaderTransitionMapByName.end()) {
        material.SetShader(Shader::Get(transition->second));
        // Comes after the swap, because the properties asked for are those of the transition
        // shader.
        for (const auto& [property, file] : resources.OverrideTextures) {
            if (material.HasProperty(property)) material.SetTexture(property, BuiltInAssets::Load<Texture>(file));
        }
    }
    material.SetKeyword(Parameter::IsEnablingTransitionKeyWord, toShaderWithTransition);
    material.SetFloat(Parameter::IsEnablingTransitionProperty, toShaderWithTransition ? 1 : 0);
    ToggleAlphaClip(material, toShaderWithTransition);
}

void ShaderService::ToggleAlphaClip(Material& material, bool enabled) {
    if (!material.HasProperty(Parameter::AlphaClip)) return;
    material.SetFloat(Parameter::AlphaClip, enabled ? 1 : 0);
    material.SetKeyword(Parameter::AlphaTestKeyword, enabled);
}

void ShaderService::RegisterToIgnoreContainer(SceneObject& object) {
    // Weak entries do not keep a material alive, so dead ones are swept out here. Ordering by
    // owner keeps the set valid even after entries expire.
    std::erase_if(materialsToIgnore, [](const auto& material) { return material.expired(); });
    for (const auto& material : MaterialsUnder(object)) materialsToIgnore.insert(material);
}

void ShaderService::UnregisterFromIgnoreContainer(SceneObject& object) {
    // Goes by the materials that the object has now, so call it before they are exchanged.
    for (const auto& material : MaterialsUnder(object)) materialsToIgnore.erase(material);
}

void ShaderService::CleanUp() {
    const auto transitionShaders = resources.ShadersToInclude();
    // Holds shared pointers, so the materials found here stay alive throughout the loop.
    const auto inUse = MaterialsUnder(Scene::Current().Root());
    for (const auto& material : Material::All()) {
        const bool isSpared = inUse.contains(material) || materialsToIgnore.contains(material);
        if (!isSpared && transitionShaders.contains(material->Shader().Name)) Tweens::Kill(*material);
    }
}

}  // namespace corvane
