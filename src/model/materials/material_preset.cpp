/*
 * Loads the shader parameters for each kind of paint and finds a preset by its type. Reading
 * descends from the container to its presets and on to their key and value pairs, where a key that
 * Find does not know is refused.
 */
#include "model/materials/material_preset.h"

#include "core/utilities/find_first.h"
#include "engine/json/json_reader.h"
#include "model/materials/material_parameter_constants.h"

namespace corvane {

const MaterialPreset* MaterialPresetsContainer::GetPreset(ExteriorMaterialType type) const {
    return FindFirst(Presets, &MaterialPreset::MaterialType, type);
}

template <class T>
void ReadJson(const JsonNode& node, MaterialParameter<T>& parameter) {
    JsonFields fields(node);
    fields.Required("key", parameter.Key);
    fields.Required("value", parameter.Value);
    fields.RejectUnknown();
    // Tests the stored text, so "key" must have been read before. "Metallic" passes, but the
    // shader's own "_Metallic" fails.
    if (!MaterialParameterConstants::Find(parameter.Key)) fields.Fail("key", "is not a material parameter");
}

void MaterialPreset::Read(JsonFields& fields) {
    fields.Required("materialType", MaterialType);
    fields.Optional("floatPropertiesList", FloatPropertiesList);
    fields.Optional("boolPropertiesList", BoolPropertiesList);
    fields.Optional("metallicIndirectSpecularOverride", MetallicIndirectSpecularOverride);
}

void MaterialPresetsContainer::Read(JsonFields& fields) {
    fields.Required("presets", Presets);
}

}  // namespace corvane
