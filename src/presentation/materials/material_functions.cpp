/*
 * Writes the numbers of a preset and the choices of one exterior element into a live material. The
 * preset's lists go in first and the setting after them, so that later lines can read or replace
 * what the preset has just written.
 */
#include "presentation/materials/material_functions.h"

#include "engine/tweens/tweens.h"
#include "platform/bundles/built_in_assets.h"

namespace corvane::MaterialFunctions {
namespace {

namespace Parameter = MaterialParameterConstants;

// Flags share this path with floats: the cast turns true into 1 and false into 0. A key that names
// no known parameter is skipped.
template <class T>
void SetFloats(Material& material, const std::vector<MaterialParameter<T>>& parameters) {
    for (const auto& parameter : parameters) {
        if (const auto property = GetMaterialPropertyNameByFieldName(parameter.Key))
            material.SetFloat(*property, static_cast<float>(parameter.Value));
    }
}

}  // namespace

void UpdateMaterialParametersFromPreset(Material& material, const MaterialPreset& preset,
                                        const VehicleExteriorElementMaterialSetting& setting, Seconds fadeDuration) {
    SetFloats(material, preset.FloatPropertiesList);
    SetFloats(material, preset.BoolPropertiesList);

    // Without this, an earlier fade would keep writing the old colour beside the new one.
    Tweens::Kill(material);
    material.TweenColor(Parameter::BaseColor, setting.BaseColor, fadeDuration);
    if (material.HasProperty(Parameter::BaseColorAsEmissionRatio))
        material.TweenFloat(Parameter::BaseColorAsEmissionRatio, setting.BaseColorAsEmissionRatio, fadeDuration);

    // Read back from the material, so a preset whose lists carry this flag decides it here.
    if (material.GetFloat(Parameter::HasCustomEdgeColor) > 0)
        material.SetColor(Parameter::EdgeColor, setting.EdgeColor);
    material.SetFloat(Parameter::UseIndirectSpecularForBaseColor, setting.UseIndirectSpecularForBaseColor ? 1 : 0);
    // Must follow the preset's lists, which may have set Metallic themselves.
    if (setting.UseIndirectSpecularForBaseColor)
        material.SetFloat(Parameter::Metallic, preset.MetallicIndirectSpecularOverride);
}

void UpdateBaseMap(Material& material, const VehicleExteriorElementMaterialSetting& setting) {
    if (!setting.HasCustomBaseMap) return;
    const auto picture = BuiltInAssets::Load<Texture>(setting.BaseMap);
    material.SetTexture(Parameter::BaseMap, picture ? picture : Texture::White());
}

}  // namespace corvane::MaterialFunctions
