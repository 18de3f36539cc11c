/*
 * Reads a glTF 2.0 file and turns its materials, pictures, meshes and nodes into bundle assets and
 * template JSON. Load checks the file and then settles a unique name and one texture-coordinate
 * set for each material, in two lists that run parallel to the model's materials.
 * DescribeMaterials can strip textures from painted materials and clear their set, so it has to
 * run before the meshes are added for them to go without coordinates. DescribeScene walks the
 * nodes and adds their meshes on the way. What is dropped or doubtful goes into notes, while what
 * cannot be packed is thrown.
 */
#include "pack/gltf/gltf_file.h"

#include <fmt/format.h>
#include <tiny_gltf.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/io/files.h"
#include "engine/text/enum_names.h"
#include "pack/gltf/gltf_materials.h"
#include "pack/gltf/gltf_meshes.h"
#include "pack/picture_check.h"
#include "platform/bundles/asset_codecs.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

// The applications read a packed template's JSON up to 200 levels deep. A node's object lies two levels below its
// parent's, under the root's two; a painted part's child, its renderer and the renderer's materials add five more:
// 2 + 2 * 96 + 5 = 199. The packer walks the nodes this deep by recursion, which the limit keeps short.
constexpr int MaxNodeDepth = 96;
// The glTF reader turns extras and extensions into values by recursion. No exporter nests them anywhere near this.
constexpr int MaxJsonNesting = 200;

// The JSON of a .gltf file, or of a .glb file's first chunk; empty for a .glb file whose frame is broken, which the
// reader refuses by itself.
std::string_view JsonOf(std::string_view bytes, bool isBinary) {
    if (!isBinary) return bytes;
    constexpr std::size_t HeaderSize = 12, ChunkHeaderSize = 8;
    // A .glb file has a 12-byte header, then a chunk whose own 8-byte header begins with its
    // length, so the JSON starts at byte 20. The length comes from the file and may be too large;
    // substr cuts it to the bytes that are there.
    if (bytes.size() < HeaderSize + ChunkHeaderSize) return {};
    std::uint32_t length = 0;
    std::memcpy(&length, bytes.data() + HeaderSize, sizeof length);
    return bytes.substr(HeaderSize + ChunkHeaderSize, length);
}

// Counts brackets outside strings, and stops as soon as the limit is passed.
bool IsNestedDeeperThan(std::string_view json, int limit) {
    // For {"a":[1]} the depth runs 1, 2, 1, 0, so a limit of 1 is passed at the square bracket.
    // Exactly `limit` open brackets are still accepted.
    int depth = 0;
    bool isInString = false;
    for (std::size_t at = 0; at < json.size(); ++at) {
        const char c = json[at];
        if (isInString) {
            // A backslash also skips the character after it, so an escaped quote does not end the
            // string.
            at += c == '\\';
            isInString = c != '"';
        } else if (c == '"') {
            isInString = true;
        } else if ((depth += (c == '[' || c == '{') - (c == ']' || c == '}')) > limit) {
            return true;
        }
    }
    return false;
}

// Keeps the reader within the folder that holds the show: what a URI names outside it is refused by the name that the
// glTF file gives it, and the reader's own fallback to the working folder is closed.
struct Confinement {
    // Both folders are absolute and normalized, as the lexical comparisons in Admits need.
    fs::path ShowFolder;
    fs::path GltfFolder;
    // The first path refused for lying outside. The callbacks can only answer false, so Load reads
    // the reason here once the reader is done.
    std::optional<std::string> Escape;

    bool Admits(const std::string& path) {
        const fs::path file(path);
        if (file.is_relative()) return false;
        // With the show in /shows/a, the path /shows/a/cars/../../b/x.png becomes /shows/b/x.png,
        // which is ../b/x.png from the show, and the leading dots refuse it. Normalizing first
        // matters: otherwise the path would seem to begin inside the folder.
        const fs::path within = file.lexically_normal().lexically_relative(ShowFolder);
        if (!within.empty() && *within.begin() != "..") return true;
        // Taken from the path before normalizing, which gives back the URI's own spelling:
        // ../../b/x.png for a glTF file in /shows/a/cars.
        if (!Escape) Escape = file.lexically_relative(GltfFolder).generic_string();
        return false;
    }

    // `self` is the pointer handed to SetFsCallbacks. To the reader, a refused file looks like one
    // that does not exist.
    static bool FileExists(const std::string& path, void* self) {
        return static_cast<Confinement*>(self)->Admits(path) && tinygltf::FileExists(path, nullptr);
    }

    static bool ReadWholeFile(std::vector<unsigned char>* bytes, std::string* error, const std::string& path,
                              void* self) {
        return static_cast<Confinement*>(self)->Admits(path) && tinygltf::ReadWholeFile(bytes, error, path, nullptr);
    }
};

// A material's pictures, by their names in glTF, with the texture-coordinate set that each reads.
struct TextureSlot {
    const char* Name;
    // Refers into the material itself, so writing -1 here removes the texture from the model. The
    // slot must not outlive its material.
    int& Index;
    int Set;
};

// The order is a ranking: ChooseTextureSets lets the first texture in use decide the set, so the
// base colour goes before the others.
std::array<TextureSlot, 5> SlotsOf(tinygltf::Material& material) {
    auto& pbr = material.pbrMetallicRoughness;
    return {{{"baseColorTexture", pbr.baseColorTexture.index, pbr.baseColorTexture.texCoord},
             {"metallicRoughnessTexture", pbr.metallicRoughnessTexture.index, pbr.metallicRoughnessTexture.texCoord},
             {"normalTexture", material.normalTexture.index, material.normalTexture.texCoord},
             {"occlusionTexture", material.occlusionTexture.index, material.occlusionTexture.texCoord},
             {"emissiveTexture", material.emissiveTexture.index, material.emissiveTexture.texCoord}}};
}

// The folder of the show that holds a file, which lies as deep in it as its key has parts.
fs::path ShowFolderOf(const SourceFile& file) {
    // The key "cars/van/van.glb" has three parts, so three steps up from /shows/a/cars/van/van.glb
    // lead to /shows/a.
    fs::path folder = absolute(file.Path).lexically_normal();
    for ([[maybe_unused]] const auto& part : fs::path(file.Key)) folder = folder.parent_path();
    return folder;
}

// Pictures stay in their files' encoding.
bool KeepEncoded(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                 int size, void*) {
    // Replaces the reader's decoding. AddTexture passes these bytes on to the encoder, and takes
    // an empty picture for one that could not be read.
    image->image.assign(bytes, bytes + size);
    return true;
}

// Asked only about the extensions that a file requires. One that it merely uses does not stop the
// loading.
bool IsSupported(const std::string& extension) {
    return extension.starts_with("KHR_materials_") || extension == "KHR_texture_transform" ||
           extension == "KHR_mesh_quantization" || extension == "KHR_lights_punctual";
}

// Names are parts of paths, so they hold no slash.
std::string PackedName(std::string name) {
    std::ranges::replace(name, '/', '_');
    return name;
}

// A name also differs from its siblings'.
std::string ClaimName(const std::string& given, std::string_view fallback, int index, std::set<std::string>& taken) {
    std::string name = PackedName(given);
    // Siblings 1 and 4, both named "wheel", become "wheel" and "wheel.4", and a nameless node 7
    // becomes "Node7". The suffix is added again for as long as the result is taken.
    if (name.empty()) name = fmt::format("{}{}", fallback, index);
    while (!taken.insert(name).second) name += fmt::format(".{}", index);
    return name;
}

// A node gives either a matrix or a translation, rotation and scale. Parts that it omits are empty
// vectors, so the size tests leave them at identity. The order of the products means that scale
// acts first, then rotation, then translation.
Matrix4 LocalMatrix(const tinygltf::Node& node) {
    glm::dmat4 local(1);
    if (node.matrix.size() == 16) local = glm::make_mat4(node.matrix.data());
    if (node.translation.size() == 3) local = glm::translate(local, glm::make_vec3(node.translation.data()));
    if (const auto& turn = node.rotation; turn.size() == 4)
        local *= glm::mat4_cast(glm::normalize(glm::dquat(turn[3], turn[0], turn[1], turn[2])));
    if (node.scale.size() == 3) local = glm::scale(local, glm::make_vec3(node.scale.data()));
    // Multiplying by the mirror on both sides makes the matrix take and return points in the
    // engine's space. One mirror serves for both directions because flipping an axis twice
    // restores it, so this holds only while FromGltfSpace does no more than flip axes.
    const Matrix4 mirror = glm::scale(Matrix4(1), FromGltfSpace(Vector3(1)));
    return mirror * Matrix4(local) * mirror;
}

void DescribeTransform(const Matrix4& matrix, Json& object) {
    const glm::mat3 axes(matrix);
    // The lengths of the columns are the scale, without its sign.
    Vector3 scale(length(axes[0]), length(axes[1]), length(axes[2]));
    // A negative determinant means a mirrored part, which no rotation can express, so one axis
    // takes the sign. A scale of (1, -1, 1) comes out as (-1, 1, 1) with a half turn about z,
    // which is the same transform.
    if (determinant(axes) < 0) scale.x = -scale.x;
    // A flat axis has no direction left and would divide by zero below, so the rotation is given
    // up for the whole object.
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
    // Puts the file's key before the message. Only the outermost calls wrap their work in this;
    // the helpers beneath them throw plain messages, since a nested use would repeat the key.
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

// Deleting the model needs the complete type, which this file includes.
GltfFile::~GltfFile() = default;

void GltfFile::Load() {
    const bool isBinary = file.Extension() == ".glb";
    if (!isBinary && file.Extension() != ".gltf")
        throw std::runtime_error("is not a glTF file: export the model as glTF 2.0, as a .gltf or .glb file");
    const std::string bytes = ReadFile(file.Path);
    // Has to come before the reader sees the bytes, because the reader's own recursion is what the
    // limit guards.
    if (IsNestedDeeperThan(JsonOf(bytes, isBinary), MaxJsonNesting))
        throw std::runtime_error(fmt::format("its JSON is nested more than {} deep", MaxJsonNesting));

    Confinement confinement{ShowFolderOf(file), absolute(file.Path).lexically_normal().parent_path()};
    tinygltf::TinyGLTF loader;
    loader.SetImageLoader(KeepEncoded, nullptr);
    loader.SetFsCallbacks({Confinement::FileExists, tinygltf::ExpandFilePath, Confinement::ReadWholeFile,
                           tinygltf::WriteWholeFile, &confinement});
    std::string error;
    std::string warning;
    const std::string folder = confinement.GltfFolder.string();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    // The reader takes the size as an unsigned int. A larger file is refused here, as the casts
    // would cut its size short.
    const bool isLoaded =
        bytes.size() <= std::numeric_limits<unsigned int>::max() &&
        (isBinary
             ? loader.LoadBinaryFromMemory(model.get(), &error, &warning, data, unsigned(bytes.size()), folder)
             : loader.LoadASCIIFromString(model.get(), &error, &warning, bytes.data(), unsigned(bytes.size()), folder));
    // Asked before isLoaded, since the reader knows a refused file only as a missing one and its
    // message would hide the real reason.
    if (confinement.Escape) throw std::runtime_error("'" + *confinement.Escape + "' lies outside the show's folder");
    if (!isLoaded) throw std::runtime_error("cannot be read as glTF: " + error.substr(0, error.find('\n')));
    if (const std::string& version = model->asset.version; !version.starts_with("2."))
        throw std::runtime_error("asset.version is '" + version +
                                 "', and only glTF 2.0 is read: export the model as glTF 2.0");
    for (const std::string& extension : model->extensionsRequired) {
        if (!IsSupported(extension)) throw std::runtime_error("needs " + extension + "; export it without");
    }
    // Comes before DescribeNodes can recurse over the same nodes.
    CheckNodeDepth();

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
    // In glTF an omitted metallicFactor means 1, a full metal.
    plain.pbrMetallicRoughness.metallicFactor = 0;
    // The added material is named along with the others, and last. If one of three materials in
    // the file is already called "Default", the added one becomes "Default.3".
    std::set<std::string> taken;
    for (int index = 0; const auto& material : model->materials)
        materialNames.push_back(ClaimName(material.name, "Material", index++, taken));
    TellSharedNames();
    ChooseTextureSets();
}

void GltfFile::TellSharedNames() {
    // Names clash as they are packed, so "a/b" and "a_b" share one.
    std::map<std::string, std::vector<std::size_t>> indices;
    // Stops before the last material, which Load added and the file does not hold.
    for (std::size_t index = 0; index + 1 < model->materials.size(); ++index) {
        if (!model->materials[index].name.empty()) indices[PackedName(model->materials[index].name)].push_back(index);
    }
    for (const auto& [name, shared] : indices) {
        if (shared.size() < 2) continue;
        // True if packing changed at least one of the names. The message then shows the original
        // spellings, as the shared name alone would not be found in the file.
        const bool isSlashed =
            std::ranges::any_of(shared, [&](std::size_t index) { return model->materials[index].name != name; });
        std::string list, known;
        for (const std::size_t index : shared) {
            list += fmt::format("{}materials[{}]", list.empty() ? "" : " and ", index);
            if (isSlashed) list += fmt::format(" '{}'", model->materials[index].name);
            known += fmt::format("{}'{}'", known.empty() ? "" : ", ", materialNames[index]);
        }
        // For "a/b" at 0 and "a_b" at 2, the entry "a_b" tells of materials[0] and materials[2],
        // known as 'a_b' and 'a_b.2'. It is kept by the packed name because DescribeMaterials
        // looks it up again to refuse such a name in 'paint'.
        sharedNames[name] =
            fmt::format("{} share the name '{}'{}", list, name, isSlashed ? " once packed ('/' becomes '_')" : "");
        notes.push_back(fmt::format("{}: warning: {}, and are known as {}: give each material a name of its own",
                                    file.Key, sharedNames[name], known));
    }
}

// The engine's meshes have one set of texture coordinates, so each material's textures must read the same one.
void GltfFile::ChooseTextureSets() {
    for (std::size_t index = 0; index < model->materials.size(); ++index) {
        // Stays -1 for a material without textures, whose meshes then need no coordinates. Each
        // material adds exactly one entry, which keeps the list parallel to materialNames.
        int& chosen = textureSets.emplace_back(-1);
        std::string chooser;
        for (TextureSlot& slot : SlotsOf(model->materials[index])) {
            if (slot.Index < 0) continue;
            // If the base colour reads set 1 and the normal map set 0, set 1 is chosen and the
            // normal map goes. Its index becomes -1, so it is neither described nor packed later.
            if (chosen < 0) {
                chosen = slot.Set;
                chooser = slot.Name;
            } else if (slot.Set != chosen) {
                notes.push_back(
                    fmt::format("{}: material '{}': warning: its {} is left out: it reads TEXCOORD_{}, "
                                "and the material is drawn with TEXCOORD_{}, which its {} reads; give "
                                "all its textures one set",
                                file.Key, materialNames[index], slot.Name, slot.Set, chosen, chooser));
                slot.Index = -1;
            }
        }
        if (chosen > 0)
            notes.push_back(
                fmt::format("{}: material '{}': its textures read TEXCOORD_{}, which is packed as the "
                            "first set of its meshes",
                            file.Key, materialNames[index], chosen));
    }
}

// Keeps its own stack instead of recursing, so that even a chain of nodes far beyond the limit can
// be measured.
void GltfFile::CheckNodeDepth() const {
    if (model->scenes.empty()) return;
    // A file that names no default scene has -1 here, which selects the first. DescribeScene
    // chooses alike, so the scene checked is the scene described.
    const auto& scene = GltfElement(model->scenes, std::max(model->defaultScene, 0), "scene");
    std::vector<std::pair<int, int>> pending;
    for (const int index : scene.nodes) pending.emplace_back(index, 1);
    std::vector<bool> isSeen(model->nodes.size());
    int deepest = 0;
    while (!pending.empty()) {
        const auto [index, depth] = pending.back();
        pending.pop_back();
        const auto& node = GltfElement(model->nodes, index, "node");
        // Refusing a second visit also ends the walk when nodes form a circle.
        if (isSeen[index]) throw std::runtime_error("the node '" + node.name + "' has two parents");
        isSeen[index] = true;
        deepest = std::max(deepest, depth);
        for (const int child : node.children) pending.emplace_back(child, depth + 1);
    }
    // Compared after the whole walk, so the message gives the real depth. The scene's own nodes
    // count as level 1.
    if (deepest > MaxNodeDepth)
        throw std::runtime_error(
            fmt::format("its nodes nest {} deep, and the applications load at most {} levels: "
                        "export it with fewer nodes between the scene and its meshes",
                        deepest, MaxNodeDepth));
}

std::map<std::string, Json> GltfFile::DescribeMaterials(const std::set<std::string>& paint) {
    return Reporting([&] {
        // ClaimName has renamed all but the first of the materials that share a name, so the paint
        // would miss the others.
        for (const std::string& name : paint) {
            if (const auto shared = sharedNames.find(name); shared != sharedNames.end())
                throw std::runtime_error(
                    fmt::format("{}, which 'paint' names, and only the first would take the colour: give each "
                                "material a name of its own",
                                shared->second));
        }
        std::map<std::string, Json> materials;
        for (std::size_t index = 0; index < materialNames.size(); ++index) {
            // CheckPaint changes the material, so it must run before the description is made from
            // it. Unpainted materials may blend, with no more than a warning.
            if (paint.contains(materialNames[index])) {
                CheckPaint(index);
            } else if (model->materials[index].alphaMode == "BLEND") {
                notes.push_back(
                    fmt::format("{}: material '{}': warning: alphaMode BLEND draws it see-through, with the parts "
                                "behind it showing through: if it should be solid, make it OPAQUE, or MASK to cut "
                                "holes",
                                file.Key, materialNames[index]));
            }
            // The description asks AddTexture for each picture it needs, which packs the picture
            // and returns its key.
            materials[materialNames[index]] =
                DescribeGltfMaterial(model->materials[index], std::bind_front(&GltfFile::AddTexture, this));
        }
        return materials;
    });
}

// Edits the loaded model, so what is stripped stays away for later calls too, and is not reported
// twice.
void GltfFile::CheckPaint(std::size_t index) {
    tinygltf::Material& material = model->materials[index];
    const std::string& name = materialNames[index];
    if (material.alphaMode == "BLEND")
        throw std::runtime_error("material '" + name +
                                 "': alphaMode BLEND would draw the painted body see-through, with its far side and "
                                 "the parts behind it showing: make it OPAQUE");
    const auto tell = [&](std::string_view left, std::string_view why) {
        notes.push_back(
            fmt::format("{}: material '{}': warning: its {} is left out, since car paint {}: give that "
                        "part a material that is not in 'paint'",
                        file.Key, name, left, why));
    };
    // What is left out is neither described nor packed.
    if (material.normalTexture.index >= 0) {
        tell("normalTexture", "is drawn without a normal map");
        material.normalTexture.index = -1;
    }
    // Either the factor or the picture is enough to report a glow, and both are cleared together.
    const bool glows = std::ranges::any_of(material.emissiveFactor, [](double channel) { return channel > 0; });
    if (glows || material.emissiveTexture.index >= 0) {
        tell("glow (emissiveFactor, emissiveTexture)", "does not glow");
        material.emissiveTexture.index = -1;
        std::ranges::fill(material.emissiveFactor, 0);
    }
    // Without a picture left, its meshes need no texture coordinates.
    if (std::ranges::all_of(SlotsOf(material), [](const TextureSlot& slot) { return slot.Index < 0; }))
        textureSets[index] = -1;
}

std::string GltfFile::AddTexture(int index) {
    const auto& texture = GltfElement(model->textures, index, "texture");
    const auto& image = GltfElement(model->images, texture.source, "image");
    // Thrown only when a described material needs the picture.
    if (image.image.empty()) throw std::runtime_error("the picture '" + image.uri + "' cannot be read");

    // Only the horizontal wrap is read, and it serves both directions. A texture without a sampler
    // gets 0, which matches neither case below and so repeats, as glTF prescribes.
    const int mode = texture.sampler < 0 ? 0 : GltfElement(model->samplers, texture.sampler, "sampler").wrapS;
    const TextureWrap wrap = mode == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE     ? TextureWrap::Clamp
                             : mode == TINYGLTF_TEXTURE_WRAP_MIRRORED_REPEAT ? TextureWrap::Mirror
                                                                             : TextureWrap::Repeat;
    const std::string_view bytes(reinterpret_cast<const char*>(image.image.data()), image.image.size());
    const std::string name = PictureName(texture.source);
    CheckPictureSize(bytes, name);
    // A picture that repeats is the very asset that a JSON file naming it gives.
    const std::string key = wrap == TextureWrap::Repeat ? name : fmt::format("{} ({})", name, EnumName(wrap));
    // The wrap is encoded with the picture, so a picture used with two wraps becomes two assets,
    // and the key has to tell them apart.
    return bundle.Add(key, AssetKind::Texture, AssetCodecs::EncodeTexture(bytes, wrap));
}

std::string GltfFile::PictureName(int index) const {
    const auto& image = model->images.at(index);
    // A picture in a file of its own is named from the show's folder: "../wood.png" in
    // "cars/van/van.gltf" gives "cars/wood.png". Embedded pictures have no such path and take the
    // glTF file's key with their name or index.
    if (!image.uri.empty() && !image.uri.starts_with("data:"))
        return (std::filesystem::path(file.Key).parent_path() / image.uri).lexically_normal().generic_string();
    if (!image.name.empty()) return fmt::format("{}#{}", file.Key, image.name);
    return fmt::format("{}#images[{}]", file.Key, index);
}

std::string GltfFile::AddMesh(int meshIndex, const Primitives& primitives) {
    // Which primitives of a mesh stay together depends on the model that uses the file.
    std::string key = fmt::format("{}:meshes[{}]", file.Key, meshIndex);
    // Mesh 2 with the primitives Body and Glass gets a key that ends in ":meshes[2]:Body:Glass",
    // while Glass alone gives another asset. The order counts too, since the renderer lists its
    // materials in that order.
    for (const auto* primitive : primitives) key += ":" + MaterialNameOf(*primitive);
    if (bundle.Contains(key)) return key;

    const std::string& meshName = model->meshes[meshIndex].name;
    const std::string named = fmt::format("meshes[{}]{}", meshIndex, meshName.empty() ? "" : " '" + meshName + "'");
    std::vector<std::string> textureSetNames;
    for (const auto* primitive : primitives) {
        // A primitive without a material uses the added one, which has no textures, hence -1.
        const int set = primitive->material < 0 ? -1 : GltfElement(textureSets, primitive->material, "material");
        // With no set chosen, the name falls back to TEXCOORD_0, but the test below does not
        // demand that the mesh has it.
        std::string& setName = textureSetNames.emplace_back(fmt::format("TEXCOORD_{}", std::max(set, 0)));
        if (set >= 0 && !primitive->attributes.contains(setName))
            throw std::runtime_error(
                fmt::format("{} has no {}, which the textures of its material '{}' read, and "
                            "would show each texture's corner: export it with its texture "
                            "coordinates",
                            named, setName, MaterialNameOf(*primitive)));
    }
    MeshData mesh = ReadGltfMesh(*model, primitives, textureSetNames);
    const auto isFinite = [](Vector3 at) { return std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z); };
    // The number in the message counts through the positions of all the given primitives together.
    if (const auto wrong = std::ranges::find_if_not(mesh.Positions, isFinite); wrong != mesh.Positions.end())
        throw std::runtime_error(
            fmt::format("{}: vertex {} has no finite position", named, wrong - mesh.Positions.begin()));
    return bundle.Add(key, AssetKind::Mesh, AssetCodecs::EncodeMesh(mesh));
}

// A negative index means no material, and stands for the one that Load put last.
const std::string& GltfFile::MaterialNameOf(const tinygltf::Primitive& primitive) const {
    return primitive.material < 0 ? materialNames.back() : GltfElement(materialNames, primitive.material, "material");
}

// Takes the first node with this name, spelled as in the file and not as packed. All primitives go
// into one mesh, whatever their materials; a missing node or one without a mesh gives nothing.
std::optional<std::string> GltfFile::AddMeshOfNode(const std::string& nodeName) {
    const auto node = std::ranges::find(model->nodes, nodeName, &tinygltf::Node::name);
    if (node == model->nodes.end() || node->mesh < 0) return std::nullopt;
    return Reporting([&] {
        Primitives all;
        for (const auto& primitive : GltfElement(model->meshes, node->mesh, "mesh").primitives)
            all.push_back(&primitive);
        return AddMesh(node->mesh, all);
    });
}

Json GltfFile::DescribeScene(const SceneOptions& options) {
    // Starts afresh, so that one file can be described several times with different options.
    // Otherwise the second pass would take every node for one with two parents.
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
        // Names need to differ only among siblings, so each level has its own `taken`. The
        // children get an identity placement, as they already move with their parent; the given
        // one applies to the top nodes alone.
        Json object{{"name", ClaimName(node.name, "Node", index, taken)},
                    {"children", DescribeNodes(node.children, Matrix4(1), options)}};
        DescribeTransform(placement * LocalMatrix(node), object);
        // Follows the children, because it may append further parts to their list.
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
        // With Body isolated, the primitives Body, Glass, Body form two groups: "" with Glass, and
        // "Body" with the other two.
        groups[options.Isolated.contains(material) ? material : ""].push_back(&primitive);
    }
    for (const auto& [isolated, primitives] : groups) {
        Json renderer{{"type", "MeshRenderer"}, {"mesh", AddMesh(meshIndex, primitives)}};
        // One material per primitive, in the order in which AddMesh received them.
        for (const auto* primitive : primitives)
            renderer["materials"].push_back(options.MaterialKey(MaterialNameOf(*primitive)));

        const Json components = Json::array({renderer});
        // The empty name sorts first, so the node itself draws the unisolated rest. If every
        // material is isolated, the first group takes that place.
        if (!object.contains("components")) {
            object["components"] = components;
        } else {
            // In the example above, a node "van" draws the glass and gains a child "van.Body". The
            // child is given no transform of its own.
            const std::string name = fmt::format("{}.{}", object["name"].get<std::string>(), isolated);
            object["children"].push_back({{"name", name}, {"components", components}});
        }
    }
}

}  // namespace corvane
