/*
 * Reads the primitives of a mesh into one set of vertex lists, with a range of indices for each
 * primitive. Every value goes the same way: an accessor is decoded into four doubles per element,
 * and Append or AppendTriangles converts those to the engine's types and handedness. Positions set
 * the pace: their count before a primitive is its first vertex, and the other lists are filled up
 * to match. Append fills the gap before a primitive's values, and Pad the one after the last
 * values.
 */
#include "pack/gltf/gltf_meshes.h"

#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

namespace corvane {
namespace {

using Attributes = std::map<std::string, int>;
using Element = glm::dvec4;

// About 67 million. An accessor without a view has no buffer that would bound its count, so this
// limit is checked before memory is taken; at 32 bytes an element it still allows 2 GiB.
constexpr std::size_t MaxElements = 1 << 26;

template <class T>
double Load(const unsigned char* at, bool normalized) {
    T value;
    // Copied rather than cast, since the address need not be aligned for T.
    std::memcpy(&value, at, sizeof value);
    if (!normalized || std::is_floating_point_v<T>) return value;
    // Signed types have one more negative value than positive ones: -128 / 127 is about -1.008 and
    // is raised to -1. An unsigned 255 gives 1.
    return std::max(value / static_cast<double>(std::numeric_limits<T>::max()), -1.0);
}

struct ComponentType {
    std::size_t Size;
    double (*Read)(const unsigned char*, bool normalized);
};

const ComponentType& ComponentTypeOf(int code) {
    static const std::map<int, ComponentType> types{
        {TINYGLTF_COMPONENT_TYPE_BYTE, {1, Load<std::int8_t>}},
        {TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, {1, Load<std::uint8_t>}},
        {TINYGLTF_COMPONENT_TYPE_SHORT, {2, Load<std::int16_t>}},
        {TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, {2, Load<std::uint16_t>}},
        {TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, {4, Load<std::uint32_t>}},
        {TINYGLTF_COMPONENT_TYPE_FLOAT, {4, Load<float>}},
    };
    const auto type = types.find(code);
    if (type == types.end()) throw std::runtime_error("an accessor has an unknown component type");
    return type->second;
}

// What an accessor and the two halves of its sparse part have in common. The defaults suit sparse
// indices, which are single plain integers.
struct Layout {
    int View;
    std::size_t Offset;
    std::size_t Count;
    int ComponentCode;
    int Width = 1;
    bool Normalized = false;
};

// Missing components read as 0, a missing fourth as 1. So does everything when there is no view.
std::vector<Element> ReadElements(const tinygltf::Model& model, const Layout& layout) {
    // Checked before the allocation. A width above 4 would write past an Element, and a negative
    // sparse count arrives here as a huge one.
    if (layout.Count > MaxElements || layout.Width < 1 || layout.Width > 4)
        throw std::runtime_error("an accessor has an impossible size");
    std::vector<Element> elements(layout.Count, Element(0, 0, 0, 1));
    if (layout.View < 0 || layout.Count == 0) return elements;

    const auto& view = GltfElement(model.bufferViews, layout.View, "buffer view");
    const auto& buffer = GltfElement(model.buffers, view.buffer, "buffer").data;
    const ComponentType& type = ComponentTypeOf(layout.ComponentCode);
    const std::size_t size = type.Size * layout.Width;
    const std::size_t stride = view.byteStride ? view.byteStride : size;
    // The order matters: each subtraction is reached only after the test that keeps it from
    // wrapping below zero, and a count of 0 has already returned. The last element needs its size,
    // not a whole stride. With a view of 100 bytes, offset 4, stride 12 and size 12, 8 elements
    // need 96 bytes and fit; 9 need 108 and throw.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset ||
        layout.Offset > view.byteLength || stride * (layout.Count - 1) + size > view.byteLength - layout.Offset)
        throw std::runtime_error("an accessor reaches beyond its buffer");

    const unsigned char* const start = buffer.data() + view.byteOffset + layout.Offset;
    for (std::size_t index = 0; index < layout.Count; ++index) {
        for (int component = 0; component < layout.Width; ++component)
            elements[index][component] = type.Read(start + index * stride + component * type.Size, layout.Normalized);
    }
    return elements;
}

std::uint32_t ToIndex(const Element& element, std::size_t count) {
    // Written as a negation so that NaN, which a float accessor can hold, is refused too. Doubles
    // hold every 32-bit index exactly.
    if (!(element.x >= 0 && element.x < static_cast<double>(count)))
        throw std::runtime_error("an index is out of range");
    return static_cast<std::uint32_t>(element.x);
}

std::vector<Element> ReadAccessor(const tinygltf::Model& model, int index) {
    const auto& accessor = GltfElement(model.accessors, index, "accessor");
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    auto elements = ReadElements(model, {accessor.bufferView, accessor.byteOffset, accessor.count,
                                         accessor.componentType, width, accessor.normalized});
    // Sparse values replace single elements of the base, which is all defaults when the accessor
    // has no view. They have the accessor's own type and width. If a place occurs twice, the later
    // value stays.
    if (const auto& sparse = accessor.sparse; sparse.isSparse) {
        const auto count = static_cast<std::size_t>(sparse.count);
        const auto places =
            ReadElements(model, {sparse.indices.bufferView, static_cast<std::size_t>(sparse.indices.byteOffset), count,
                                 sparse.indices.componentType});
        const auto values =
            ReadElements(model, {sparse.values.bufferView, static_cast<std::size_t>(sparse.values.byteOffset), count,
                                 accessor.componentType, width, accessor.normalized});
        for (std::size_t at = 0; at < count; ++at) elements[ToIndex(places[at], elements.size())] = values[at];
    }
    return elements;
}

// Appends one primitive's values, after `fill` for the vertices of earlier primitives that had none.
template <class T>
void Append(const tinygltf::Model& model, const Attributes& attributes, const std::string& name, std::size_t first,
            std::vector<T>& values, T fill) {
    const auto accessor = attributes.find(name);
    // Leaves before the resize, so an attribute that no primitive has stays an empty list.
    if (accessor == attributes.end()) return;
    // Brings the list to exactly `first` entries, so that this primitive's values line up with its
    // positions.
    values.resize(first, fill);
    for (const Element& element : ReadAccessor(model, accessor->second)) {
        // Surplus components are dropped. A colour of three components keeps the default fourth,
        // an alpha of 1.
        values.emplace_back(element);
        // Positions, normals and their deltas are the Vector3 lists, and they must all be mirrored
        // alike. Colours and texture coordinates have other types and pass unchanged.
        if constexpr (std::is_same_v<T, Vector3>) values.back() = FromGltfSpace(values.back());
    }
}

// Needs the primitive's positions to be appended already, as they bound its indices. Indices in
// the file count from the primitive's own first vertex: with `first` at 4, index 2 becomes 6.
// Without indices, the vertices are taken in order.
void AppendTriangles(const tinygltf::Model& model, const tinygltf::Primitive& primitive, std::uint32_t first,
                     MeshData& mesh) {
    const std::size_t vertexCount = mesh.Positions.size() - first;
    std::vector<std::uint32_t> indices;
    if (primitive.indices >= 0) {
        for (const Element& element : ReadAccessor(model, primitive.indices))
            indices.push_back(first + ToIndex(element, vertexCount));
    } else {
        indices.resize(vertexCount);
        std::iota(indices.begin(), indices.end(), first);
    }
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || indices.size() % 3 != 0)
        throw std::runtime_error("only lists of triangles can be packed");

    // Must come before the insertion, while the size of Indices is still the start of this range.
    // A triangle 4, 5, 6 is then stored as 4, 6, 5.
    mesh.SubMeshes.push_back(
        {static_cast<std::uint32_t>(mesh.Indices.size()), static_cast<std::uint32_t>(indices.size())});
    // Mirroring has turned every triangle over.
    for (std::size_t at = 0; at < indices.size(); at += 3)
        mesh.Indices.insert(mesh.Indices.end(), {indices[at], indices[at + 2], indices[at + 1]});
}

// An empty list stays empty, which tells that the attribute is absent. If primitives of 4 and 3
// vertices have colours on the first only, this adds 3 whites; if on the second only, Append has
// already put 4 in front.
template <class T>
void Pad(std::vector<T>& values, std::size_t count, T fill) {
    if (!values.empty() && values.size() < count) values.resize(count, fill);
}

}  // namespace

MeshData ReadGltfMesh(const tinygltf::Model& model, const std::vector<const tinygltf::Primitive*>& primitives,
                      const std::vector<std::string>& textureSets) {
    const Vector3 zero(0);
    const Vector4 white(1);
    MeshData mesh;
    bool hasAllNormals = true;
    for (std::size_t index = 0; index < primitives.size(); ++index) {
        const tinygltf::Primitive* primitive = primitives[index];
        // Taken before the positions are appended; everything below relies on it as the
        // primitive's first vertex.
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        Append(model, primitive->attributes, "POSITION", first, mesh.Positions, zero);
        Append(model, primitive->attributes, "NORMAL", first, mesh.Normals, zero);
        Append(model, primitive->attributes, textureSets.at(index), first, mesh.Uvs, Vector2(0));
        Append(model, primitive->attributes, "COLOR_0", first, mesh.Colors, white);
        // Only the first morph target is read, into the single blend shape.
        if (!primitive->targets.empty()) {
            Append(model, primitive->targets.front(), "POSITION", first, mesh.BlendShape.PositionDeltas, zero);
            Append(model, primitive->targets.front(), "NORMAL", first, mesh.BlendShape.NormalDeltas, zero);
        }
        AppendTriangles(model, *primitive, first, mesh);
        hasAllNormals &= primitive->attributes.contains("NORMAL");
    }

    const std::size_t count = mesh.Positions.size();
    // One primitive without normals discards those of all, so the zeros that Append filled in
    // never stay in the mesh.
    if (!hasAllNormals) mesh.Normals.clear();
    Pad(mesh.Uvs, count, Vector2(0));
    Pad(mesh.Colors, count, white);
    Pad(mesh.BlendShape.PositionDeltas, count, zero);
    Pad(mesh.BlendShape.NormalDeltas, count, zero);
    return mesh;
}

}  // namespace corvane
