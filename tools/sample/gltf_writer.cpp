/*
 * Turns a model into glTF JSON and one binary buffer. WriteGltf feeds the parts to a Document in
 * order, then saves it once. Each non-empty mesh is welded into indexed vertices, whose arrays are
 * appended to the buffer while matching views and accessors go into the JSON tree. Entries refer
 * to each other by the array index that Push returns.
 */
#include "sample/gltf_writer.h"

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "sample/imaging/image.h"

namespace corvane::sample {
namespace {

using nlohmann::json;

enum ComponentType { UnsignedInt = 5125, Float = 5126 };
enum BufferTarget { Vertices = 34962, Indices = 34963 };

json ToJson(vec3 v) {
    return {v.x, v.y, v.z};
}

size_t Push(json& array, json element) {
    // An array that does not exist yet is null, which push_back turns into an array.
    array.push_back(std::move(element));
    return array.size() - 1;
}

struct IndexedMesh {
    std::vector<vec3> Positions, Normals, Colors;
    std::vector<vec2> Uvs;
    std::vector<uint32_t> Indices;
};

// Joins the vertices that look the same, and drops the triangles that this collapses.
IndexedMesh Weld(const Mesh& mesh, vec3 origin, bool textured) {
    IndexedMesh welded;
    std::map<std::array<int, 8>, uint32_t> known;
    const auto indexOf = [&](const Vertex& vertex) {
        // Two vertices join when their rounded values agree: heights of 0.12341 and 0.12344 both
        // become 1234. Light is not compared, so the first vertex's value serves for the joined
        // one.
        const glm::ivec3 place = round(vertex.Position * 1e4f), facing = round(vertex.Normal * 12.f);
        // Without a texture the coordinates are multiplied to zero, so that they keep no vertices
        // apart.
        const glm::ivec2 uv = round(vertex.Uv * (textured ? 1e4f : 0));
        // The map's size before the insertion is the next free index, in step with the arrays
        // filled below.
        const auto [entry, fresh] = known.try_emplace(
            {place.x, place.y, place.z, facing.x, facing.y, facing.z, uv.x, uv.y}, uint32_t(known.size()));
        if (fresh) {
            welded.Positions.push_back(vertex.Position - origin);
            welded.Normals.push_back(vertex.Normal);
            // Baked light becomes a grey vertex colour, which glTF multiplies with the base
            // colour.
            welded.Colors.emplace_back(vertex.Light);
            welded.Uvs.push_back(vertex.Uv);
        }
        return entry->second;
    };
    for (const Triangle& triangle : mesh) {
        const uint32_t a = indexOf(triangle[0]), b = indexOf(triangle[1]), c = indexOf(triangle[2]);
        if (a != b && b != c && c != a) welded.Indices.insert(welded.Indices.end(), {a, b, c});
    }
    return welded;
}

class Document {
public:
    // A parent must be added before its children: an unknown name makes `at` throw.
    void AddPart(const Part& part) {
        const bool atRoot = part.Parent.empty();
        // Places the node relative to its parent's pivot: a pivot of (1.5, 0.2, 0) under one at
        // (1, 0, 0) gives (0.5, 0.2, 0).
        json node{{"name", part.Name},
                  {"translation", ToJson(part.Pivot - (atRoot ? vec3(0) : nodes.at(part.Parent).Pivot))}};
        if (part.Yaw != 0 || part.Pitch != 0) {
            const glm::quat turn(vec3(part.Pitch, part.Yaw, 0));
            // glTF wants the real part last.
            node["rotation"] = {turn.x, turn.y, turn.z, turn.w};
        }
        json primitives;
        for (const auto& [finish, mesh] : part.Meshes)
            if (!mesh.empty()) primitives.push_back(Primitive(finish, mesh, part.Pivot));
        // A part without triangles still becomes a node, since children may hang from it.
        if (!primitives.empty()) node["mesh"] = Push(root["meshes"], {{"name", part.Name}, {"primitives", primitives}});
        const size_t index = Push(root["nodes"], node);
        nodes[part.Name] = {index, part.Pivot};
        (atRoot ? root["scenes"][0]["nodes"] : root["nodes"][nodes.at(part.Parent).Index]["children"]).push_back(index);
    }

    void Save(const std::filesystem::path& file) {
        const auto binaryFile = std::filesystem::path(file).replace_extension(".bin");
        // The buffer is described last, when its length is final; the views already refer to it as
        // number 0.
        Push(root["buffers"], {{"uri", binaryFile.filename().string()}, {"byteLength", binary.size()}});
        WriteFile(binaryFile, binary);
        WriteFile(file, root.dump(1));
    }

private:
    template <class T>
    size_t Accessor(const std::vector<T>& values, const char* type) {
        constexpr bool AreIndices = std::is_integral_v<T>;
        const size_t size = values.size() * sizeof(T);
        const size_t view = Push(root["bufferViews"], {{"buffer", 0},
                                                       {"byteOffset", binary.size()},
                                                       {"byteLength", size},
                                                       {"target", AreIndices ? Indices : Vertices}});
        // The offset above was read before this append. The elements are 4, 8 or 12 bytes long, so
        // offsets stay multiples of 4, as glTF demands of these types.
        binary.append(reinterpret_cast<const char*>(values.data()), size);
        return Push(root["accessors"], {{"bufferView", view},
                                        {"componentType", AreIndices ? UnsignedInt : Float},
                                        {"count", values.size()},
                                        {"type", type}});
    }

    json Primitive(Finish finish, const Mesh& mesh, vec3 origin) {
        const bool textured = Describe(finish).Mapped;
        const IndexedMesh welded = Weld(mesh, origin, textured);
        const size_t positions = Accessor(welded.Positions, "VEC3");
        // Needs a non-empty mesh, which AddPart sees to. glTF requires these bounds for positions.
        vec3 low = welded.Positions[0], high = low;
        for (const vec3 position : welded.Positions) {
            low = min(low, position);
            high = max(high, position);
        }
        root["accessors"][positions].update({{"min", ToJson(low)}, {"max", ToJson(high)}});
        json attributes{{"POSITION", positions},
                        {"NORMAL", Accessor(welded.Normals, "VEC3")},
                        {"COLOR_0", Accessor(welded.Colors, "VEC3")}};
        if (textured) attributes["TEXCOORD_0"] = Accessor(welded.Uvs, "VEC2");
        return {{"attributes", attributes},
                {"indices", Accessor(welded.Indices, "SCALAR")},
                {"material", MaterialIndex(finish)}};
    }

    size_t MaterialIndex(Finish finish) {
        if (const auto known = materials.find(finish); known != materials.end()) return known->second;
        const MaterialInfo& info = Describe(finish);
        json material{{"name", info.Name},
                      {"emissiveFactor", ToJson(info.Emission)},
                      {"alphaMode", info.Transparent ? "BLEND" : "OPAQUE"}};
        json& surface = material["pbrMetallicRoughness"];
        surface = {{"baseColorFactor", {info.Color.r, info.Color.g, info.Color.b, info.Color.a}},
                   {"metallicFactor", info.Metallic},
                   {"roughnessFactor", info.Roughness}};
        if (!info.Texture.empty()) {
            const size_t image = Push(root["images"], {{"uri", info.Texture}});
            // Glowing finishes show their texture as emission, others as base colour. `surface`
            // stays valid when this adds a key, since json keeps its objects in a std::map.
            json& slot = info.Emission == vec3(0) ? surface["baseColorTexture"] : material["emissiveTexture"];
            slot["index"] = Push(root["textures"], {{"source", image}});
        }
        return materials[finish] = Push(root["materials"], material);
    }

    struct Node {
        size_t Index;
        vec3 Pivot;
    };
    json root{{"asset", {{"version", "2.0"}, {"generator", "corvane-sample"}}}, {"scene", 0}};
    std::string binary;
    std::map<std::string, Node> nodes;
    std::map<Finish, size_t> materials;
};

}  // namespace

void WriteGltf(const std::filesystem::path& file, const Model& model) {
    Document document;
    for (const Part& part : model.Parts) document.AddPart(part);
    document.Save(file);
}

}  // namespace corvane::sample
