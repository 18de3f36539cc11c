// Describes a glTF material in terms of the engine's shaders.
#pragma once

#include <functional>

#include "engine/json/json_reader.h"

namespace tinygltf {
struct Material;
}

namespace corvane {

// `textureKey` gives the asset key of a glTF texture index.
Json DescribeGltfMaterial(const tinygltf::Material& material, const std::function<std::string(int)>& textureKey);

// Gives a described material another shader, dropping the properties which that one lacks.
void ChangeShader(Json& material, const std::string& shaderName);

}  // namespace corvane
