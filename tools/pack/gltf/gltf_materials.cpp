/*
 * Turns one glTF material into a JSON object with a shader name and the properties for it.
 * DescribeGltfMaterial first gathers properties without regard to the shader, then picks Lit,
 * Unlit or Glass, and ChangeShader keeps just the properties which that shader declares. Extension
 * values are read through small helpers that give a fallback when a step of the path is absent, so
 * a missing extension needs no branch of its own.
 */
#include "pack/gltf/gltf_materials.h"

#include <tiny_gltf.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/graphics/shader.h"

namespace corvane {
namespace {

// Glass that lets everything through would not be seen at all.
constexpr double ClearGlassOpacity = 0.3;

const tinygltf::Value& Member(const tinygltf::Value& object, const std::string& name) {
    // Static, because a reference to it is returned. Has is false for a value that is no object,
    // so lookups in an absent extension end here too.
    static const tinygltf::Value none;
    return object.Has(name) ? object.Get(name) : none;
}

// Returns a copy, as the fallback is a temporary. A caller that keeps references into the result
// must keep the result as well, as Tiling does with `transform`.
tinygltf::Value Extension(const tinygltf::ExtensionMap& extensions, const std::string& name) {
    return extensions.contains(name) ? extensions.at(name) : tinygltf::Value();
}

double NumberOr(const tinygltf::Value& value, double fallback) {
    return value.IsNumber() ? value.GetNumberAsDouble() : fallback;
}

double ElementOr(const tinygltf::Value& list, int index, double fallback) {
    return std::cmp_less(index, list.ArrayLen()) ? NumberOr(list.Get(index), fallback) : fallback;
}

// Encodes the first three channels and leaves a fourth, alpha, linear. For example, 0.5 becomes
// about 0.735, and 0.002 is on the straight part and becomes about 0.026.
Json ToSrgb(const std::vector<double>& linear) {
    Json color = linear;
    for (std::size_t channel = 0; channel < std::min<std::size_t>(3, linear.size()); ++channel) {
        const double value = linear[channel];
        color[channel] = value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055;
    }
    return color;
}

Json Tiling(const tinygltf::TextureInfo& texture) {
    const tinygltf::Value transform = Extension(texture.extensions, "KHR_texture_transform");
    const tinygltf::Value& scale = Member(transform, "scale");
    const tinygltf::Value& offset = Member(transform, "offset");
    // Scale comes first, then offset; without the extension this is 1, 1, 0, 0.
    return {ElementOr(scale, 0, 1), ElementOr(scale, 1, 1), ElementOr(offset, 0, 0), ElementOr(offset, 1, 0)};
}

}  // namespace

Json DescribeGltfMaterial(const tinygltf::Material& material, const std::function<std::string(int)>& textureKey) {
    const auto& pbr = material.pbrMetallicRoughness;
    const auto factor = [&](const std::string& extension, const std::string& name, double fallback) {
        return NumberOr(Member(Extension(material.extensions, "KHR_materials_" + extension), name), fallback);
    };
    Json properties{
        {"_BaseColor", ToSrgb(pbr.baseColorFactor)},
        {"_BaseMap_ST", Tiling(pbr.baseColorTexture)},
        {"_Metallic", pbr.metallicFactor},
        {"_Roughness", pbr.roughnessFactor},
        {"_CoatMask", factor("clearcoat", "clearcoatFactor", 0)},
        {"_CoatSmoothness", 1 - factor("clearcoat", "clearcoatRoughnessFactor", 0)},
    };
    // An index of -1 means no texture. Such a property is left out, and `textureKey` is not called
    // for it.
    const std::map<std::string, int> textures{
        {"_BaseMap", pbr.baseColorTexture.index},         {"_MetallicGlossMap", pbr.metallicRoughnessTexture.index},
        {"_BumpMap", material.normalTexture.index},       {"_OcclusionMap", material.occlusionTexture.index},
        {"_EmissionMap", material.emissiveTexture.index},
    };
    for (const auto& [property, index] : textures) {
        if (index >= 0) properties[property] = textureKey(index);
    }
    if (material.normalTexture.index >= 0) properties["_BumpScale"] = material.normalTexture.scale;
    // The default factor is black, which leaves out both colour and strength.
    if (std::ranges::any_of(material.emissiveFactor, [](double channel) { return channel > 0; })) {
        properties["_EmissionColor"] = ToSrgb(material.emissiveFactor);
        properties["_EmissionStrength"] = factor("emissive_strength", "emissiveStrength", 1);
    }
    if (material.doubleSided) properties["_Cull"] = 0;
    if (material.alphaMode == "BLEND") properties["_Surface"] = 1;
    if (material.alphaMode == "MASK") properties["_Cutoff"] = material.alphaCutoff;

    std::string shader = material.extensions.contains("KHR_materials_unlit") ? "Unlit" : "Lit";
    // Transmission wins over unlit. It replaces the alpha of the base colour: 0.5 gives 0.65, and
    // 1 gives 0.3.
    if (const double transmission = factor("transmission", "transmissionFactor", 0); transmission > 0) {
        shader = "Glass";
        properties["_BaseColor"][3] = std::lerp(1.0, ClearGlassOpacity, transmission);
        properties["_Smoothness"] = 1 - pbr.roughnessFactor;
    }
    Json described{{"properties", properties}};
    ChangeShader(described, shader);
    return described;
}

// Values that are dropped are gone; changing back to the earlier shader does not restore them.
// `kept` starts as an object so that it is written as {} and not as null when nothing matches.
void ChangeShader(Json& material, const std::string& shaderName) {
    const Shader& shader = Shader::Get(shaderName);
    Json kept = Json::object();
    for (const auto& [name, value] : material["properties"].items()) {
        if (shader.Properties.contains(name)) kept[name] = value;
    }
    material["shader"] = shaderName;
    material["properties"] = kept;
}

}  // namespace corvane
