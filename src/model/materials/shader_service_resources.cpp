/*
 * Reads the optional replacement textures and the required shader map from which ShadersToInclude
 * takes its names.
 */
#include "model/materials/shader_service_resources.h"

#include "engine/json/json_reader.h"

namespace corvane {

void ShaderServiceResources::Read(JsonFields& fields) {
    fields.Optional("overrideTextures", OverrideTextures);
    fields.Required("shaderTransitionMap", ShaderTransitionMapByName);
}

}  // namespace corvane
