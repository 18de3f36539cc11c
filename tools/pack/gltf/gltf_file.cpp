#include "pack/gltf/gltf_file.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/text/enum_names.h"
#include "pack/gltf/gltf_materials.h"
#include "pack/gltf/gltf_meshes.h"
#include "platform/bundles/asset_codecs.h"

namespace corvane {
namespace {

// Pictures stay in their files' encoding.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    image->image.assign(bytes, bytes + size);
    return true;
}

bool IsSupported(const std::string& extension) {
    return extension.starts_with("KHR_materials_") || extension == "KHR_texture_transform" ||
           extension == "KHR_mesh_quantization" || extension == "KHR_lights_punctual";
}

// Names are parts of paths, so they hold no slash and differ from their siblings'.
std::string ClaimName(std::string name, std::string_view fallback, int index, std::set<std::string>& taken) {
    std::ranges::replace(name, '/', '_');
    if (name.empty()) name = fmt::format("{}{}", fallback, index);
    while (!taken.insert(name).second) name += fmt::format(".{}", index);
    return name;
}

Matrix4 LocalMatrix(const tinygltf::Node& node) {
    glm::dmat4 local(1);
    if (node.matrix.size() == 16) local = glm::make_mat4(node.matrix.data());
    if (node.translation.size() == 3) local = glm::translate(local, glm::make_vec3(node.translation.data()));
    if (const auto& turn = node.rotation; turn.size() == 4)
        local *= glm::mat4_cast(glm::normalize(glm::dquat(turn[3], turn[0], turn[1], turn[2])));
    if (node.scale.size() == 3) local = glm::scale(local, glm::make_vec3(node.scale.data()));
    const Matrix4 mirror = glm::scale(Matrix4(1), FromGltfSpace(Vector3(1)));
    return mirror * Matrix4(local) * mirror;
}

void DescribeTransform(const Matrix4& matrix, Json& object) {
    const glm::mat3 axes(matrix);
    Vector3 scale(length(axes[0]), length(axes[1]), length(axes[2]));
    if (determinant(axes) < 0) scale.x = -scale.x;
    const bool isFlat = scale.x == 0 || scale.y == 0 || scale.z == 0;
    const Quaternion turn =
        isFlat ? NoRotation : glm::quat_cast(glm::mat3(axes[0] / scale.x, axes[1] / scale.y, axes[2] / scale.z));
    object["position"] = {matrix[3].x, matrix[3].y, matrix[3].z};
    object["rotation"] = {turn.x, turn.y, turn.z, turn.w};
    object["scale"] = {scale.x, scale.y, scale.z};
}

}  // namespace

template <class Work>
auto GltfFile::Reporting(Work work) {
    try {
        return work();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.Key, error.what()));
    }
}

GltfFile::GltfFile(SourceFile file, BundleBuilder& bundle)
    : file(std::move(file)), bundle(bundle), model(std::make_unique<tinygltf::Model>()) {
    Reporting([this] { Load(); });
}

GltfFile::~GltfFile() = default;

void GltfFile::Load() {
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepEncoded, nullptr);
    std::string error;
    std::string warning;
    const bool isLoaded = file.Extension() == ".glb"
                              ? loader.LoadBinaryFromFile(model.get(), &error, &warning, file.Path)
                              : loader.LoadASCIIFromFile(model.get(), &error, &warning, file.Path);
    if (!isLoaded) throw std::runtime_error("cannot be read as glTF: " + error.substr(0, error.find('\n')));
    for (const std::string& extension : model->extensionsRequired) {
        if (!IsSupported(extension)) throw std::runtime_error("needs " + extension + "; export it without");
    }

    // Meshes are drawn as the file holds them, and stand still.
    if (!model->skins.empty())
        notes.push_back(
            fmt::format("{}: warning: its skins are dropped: the meshes are drawn as the file holds them, "
                        "and follow no bone",
                        file.Key));
    if (!model->animations.empty()) {
        std::string names;
        for (std::size_t index = 0; index < model->animations.size(); ++index) {
            const std::string& name = model->animations[index].name;
            names += fmt::format("{}'{}'", index == 0 ? "" : ", ",
                                 name.empty() ? fmt::format("animations[{}]", index) : name);
        }
        notes.push_back(
            fmt::format("{}: warning: its animations {} are dropped: nothing of the file moves; a toggle "
                        "component moves a part (docs/toggles.md)",
                        file.Key, names));
    }

    // The last one serves primitives that have no material.
    tinygltf::Material& plain = model->materials.emplace_back();
    plain.name = "Default";
    plain.pbrMetallicRoughness.metallicFactor = 0;
    std::set<std::string> taken;
    for (int index = 0; const auto& material : model->materials)
        materialNames.push_back(ClaimName(material.name, "Material", index++, taken));
}

std::map<std::string, Json> GltfFile::DescribeMaterials() {
    return Reporting([this] {
        std::map<std::string, Json> materials;
        for (std::size_t index = 0; index < materialNames.size(); ++index)
            materials[materialNames[index]] =
                DescribeGltfMaterial(model->materials[index], std::bind_front(&GltfFile::AddTexture, this));
        return materials;
    });
}

std::string GltfFile::AddTexture(int index) {
    const auto& texture = GltfElement(model->textures, index, "texture");
    const auto& image = GltfElement(model->images, texture.source, "image");
    if (image.image.empty()) throw std::runtime_error("the picture '" + image.uri + "' cannot be read");

    const int mode = texture.sampler < 0 ? 0 : GltfElement(model->samplers, texture.sampler, "sampler").wrapS;
    const TextureWrap wrap = mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? TextureWrap::Clamp
                             : mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrap::Mirror
                                                                             : TextureWrap::Repeat;
    const std::string_view bytes(reinterpret_cast<const char*>(image.image.data()), image.image.size());
    const std::string name = PictureName(texture.source);
    // A picture that repeats is the very asset that a JSON file naming it gives.
    const std::string key = wrap == TextureWrap::Repeat ? name : fmt::format("{} ({})", name, EnumName(wrap));
    return bundle.Add(key, AssetKind::Texture, AssetCodecs::EncodeTexture(bytes, wrap));
}

std::string GltfFile::PictureName(int index) const {
    const auto& image = model->images.at(index);
    if (!image.uri.empty() && !image.uri.starts_with("data:"))
        return (std::filesystem::path(file.Key).parent_path() / image.uri).lexically_normal().generic_string();
    if (!image.name.empty()) return fmt::format("{}#{}", file.Key, image.name);
    return fmt::format("{}#images[{}]", file.Key, index);
}

std::string GltfFile::AddMesh(const std::string& name, const Primitives& primitives) {
    // Which primitives of a mesh stay together depends on the model that uses the file.
    std::string key = fmt::format("{}:{}", file.Key, name);
    for (const auto* primitive : primitives) key += ":" + MaterialNameOf(*primitive);
    if (bundle.Contains(key)) return key;
    return bundle.Add(key, AssetKind::Mesh, AssetCodecs::EncodeMesh(ReadGltfMesh(*model, primitives)));
}

const std::string& GltfFile::MaterialNameOf(const tinygltf::Primitive& primitive) const {
    return primitive.material < 0 ? materialNames.back() : GltfElement(materialNames, primitive.material, "material");
}

std::optional<std::string> GltfFile::AddMeshOfNode(const std::string& nodeName) {
    const auto node = std::ranges::find(model->nodes, nodeName, &tinygltf::Node::name);
    if (node == model->nodes.end() || node->mesh < 0) return std::nullopt;
    return Reporting([&] {
        Primitives all;
        for (const auto& primitive : GltfElement(model->meshes, node->mesh, "mesh").primitives)
            all.push_back(&primitive);
        return AddMesh(fmt::format("meshes[{}]", node->mesh), all);
    });
}

Json GltfFile::DescribeScene(const SceneOptions& options) {
    describedNodes.clear();
    return Reporting([&] {
        const auto& scene = GltfElement(model->scenes, std::max(model->defaultScene, 0), "scene");
        return DescribeNodes(scene.nodes, options.Placement, options);
    });
}

Json GltfFile::DescribeNodes(const std::vector<int>& indices, const Matrix4& placement, const SceneOptions& options) {
    Json objects = Json::array();
    std::set<std::string> taken;
    for (const int index : indices) {
        const auto& node = GltfElement(model->nodes, index, "node");
        if (!describedNodes.insert(index).second)
            throw std::runtime_error("the node '" + node.name + "' has two parents");
        Json object{{"name", ClaimName(node.name, "Node", index, taken)},
                    {"children", DescribeNodes(node.children, Matrix4(1), options)}};
        DescribeTransform(placement * LocalMatrix(node), object);
        if (node.mesh >= 0) AddRenderers(node.mesh, object, options);
        objects.push_back(std::move(object));
    }
    return objects;
}

void GltfFile::AddRenderers(int meshIndex, Json& object, const SceneOptions& options) {
    // By the isolated material's name; the empty name gathers the rest.
    std::map<std::string, Primitives> groups;
    for (const auto& primitive : GltfElement(model->meshes, meshIndex, "mesh").primitives) {
        const std::string& material = MaterialNameOf(primitive);
        groups[options.Isolated.contains(material) ? material : ""].push_back(&primitive);
    }
    for (const auto& [isolated, primitives] : groups) {
        Json renderer{{"type", "MeshRenderer"}, {"mesh", AddMesh(fmt::format("meshes[{}]", meshIndex), primitives)}};
        for (const auto* primitive : primitives)
            renderer["materials"].push_back(options.MaterialKey(MaterialNameOf(*primitive)));

        const Json components = Json::array({renderer});
        if (!object.contains("components")) {
            object["components"] = components;
        } else {
            const std::string name = fmt::format("{}.{}", object["name"].get<std::string>(), isolated);
            object["children"].push_back({{"name", name}, {"components", components}});
        }
    }
}

}  // namespace corvane
