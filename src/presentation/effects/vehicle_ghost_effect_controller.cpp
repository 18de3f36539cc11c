/*
 * Copies the ghost shading of a template material, one per illumination type, onto the materials
 * of the listed renderers. On the server it follows the illumination in the state; elsewhere it
 * applies the default once. Either way, Start sets the animation ratio to 0.
 */
#include "presentation/effects/vehicle_ghost_effect_controller.h"

#include "core/context/corvane_application_context.h"
#include "engine/scene/scene_references.h"
#include "model/materials/material_parameter_constants.h"
#include "state/orin_redux.h"

namespace corvane {

void VehicleGhostEffectController::Read(JsonFields& fields) {
    fields.Optional("rendererList", rendererList);
    JsonFields looks(fields.Get("ghostEffectMaterials"));
    // Indexing creates an entry for each type, so one that the JSON omits stays as a null
    // material, which ApplyLook skips.
    for (const auto type : EnumValues<EnvironmentIlluminationType>())
        looks.Optional(EnumName(type), ghostEffectMaterials[type]);
    looks.RejectUnknown();
}

void VehicleGhostEffectController::Start() {
    if (CorvaneApplicationContext::IsServer()) {
        Follow(Lifetime(), &VeloraState::EnvironmentState, &EnvironmentState::EnvironmentIlluminationType,
               [this](EnvironmentIlluminationType type) { ApplyLook(type); });
    } else {
        ApplyLook(DefaultEnvironmentIlluminationType);
    }
    for (const auto& material : Materials()) material->SetFloat(MaterialParameterConstants::AnimationRatio, 0);
}

void VehicleGhostEffectController::ApplyLook(EnvironmentIlluminationType type) const {
    const auto entry = ghostEffectMaterials.find(type);
    if (entry == ghostEffectMaterials.end() || !entry->second) return;
    const Material& look = *entry->second;
    for (const auto& material : Materials()) {
        // Just these values are taken from the template, so the materials keep their other
        // settings, such as the animation ratio.
        for (const auto* property : {"_FresnelScale", "_FresnelPower"})
            material->SetFloat(property, look.GetFloat(property));
        material->SetColor("_Color", look.GetColor("_Color"));
    }
}

std::vector<std::shared_ptr<Material>> VehicleGhostEffectController::Materials() const {
    std::vector<std::shared_ptr<Material>> materials;
    for (const auto& renderer : rendererList) {
        // Leaves out renderers that are gone or have no material, so callers need no null test.
        if (auto material = renderer ? renderer->Material() : nullptr) materials.push_back(std::move(material));
    }
    return materials;
}

}  // namespace corvane
