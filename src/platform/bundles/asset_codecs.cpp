/*
 * Turns meshes, textures and cube maps into the bytes of bundle entries and back. The bytes carry
 * no field names, so each decoder must read the same fields in the same order as its encoder
 * writes them. The decoders of meshes and cube maps throw BundleError when bytes are missing or
 * left over, while a texture's picture takes all that follow the wrap mode.
 */
#include "platform/bundles/asset_codecs.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/bundles/byte_codec.h"

namespace corvane::AssetCodecs {
namespace {

// The order here is the order in the file, for writing and reading alike. Moving, adding or
// dropping an array changes the format, and bundles already packed no longer match it.
auto ArraysOf(auto& mesh) {
    return std::tie(mesh.Positions, mesh.Normals, mesh.Uvs, mesh.Colors, mesh.Indices, mesh.SubMeshes,
                    mesh.BlendShape.PositionDeltas, mesh.BlendShape.NormalDeltas);
}

template <class T>
void ReadInto(ByteDecoder& decoder, std::vector<T>& values) {
    // T is deduced from the target vector, as ReadArray has no argument that could tell it.
    values = decoder.ReadArray<T>();
}

bool IsFinite(const Vector3& vector) {
    // An infinity or NaN carries through to the sum, and opposite infinities add up to NaN, so
    // they cannot cancel each other out.
    return std::isfinite(vector.x + vector.y + vector.z);
}

}  // namespace

std::string EncodeMesh(const MeshData& mesh) {
    ByteEncoder encoder;
    std::apply([&](const auto&... arrays) { (encoder.WriteArray(arrays), ...); }, ArraysOf(mesh));
    return encoder.Take();
}

std::shared_ptr<Mesh> DecodeMesh(std::string_view bytes) {
    ByteDecoder decoder(bytes);
    MeshData mesh;
    std::apply([&](auto&... arrays) { (ReadInto(decoder, arrays), ...); }, ArraysOf(mesh));
    decoder.ExpectEnd();
    if (!std::ranges::all_of(mesh.Positions, IsFinite)) throw BundleError("A vertex has no finite position");
    return std::make_shared<Mesh>(std::move(mesh));
}

std::string EncodeTexture(std::string_view pictureFile, TextureWrap wrap) {
    ByteEncoder encoder;
    encoder.Write(static_cast<std::uint8_t>(wrap));
    encoder.WriteRaw(pictureFile);
    return encoder.Take();
}

std::shared_ptr<Texture> DecodeTexture(std::string_view bytes) {
    ByteDecoder decoder(bytes);
    const auto wrap = static_cast<TextureWrap>(decoder.Read<std::uint8_t>());
    if (wrap > TextureWrap::Mirror) throw BundleError("Unknown wrap mode");
    const std::string_view file = decoder.Rest();
    return Texture::Decode({reinterpret_cast<const std::uint8_t*>(file.data()), file.size()}, {.Wrap = wrap});
}

std::string EncodeCubemap(const CubemapData& cubemap) {
    ByteEncoder encoder;
    encoder.Write<std::int32_t>(cubemap.Size);
    encoder.Write(cubemap.Irradiance);
    // The number of levels is not written. The decoder reads LevelCount blocks, so a cube map with
    // fewer or more of them encodes but does not decode.
    for (const auto& level : cubemap.Levels) encoder.WriteArray(level);
    return encoder.Take();
}

std::shared_ptr<Cubemap> DecodeCubemap(std::string_view bytes) {
    ByteDecoder decoder(bytes);
    CubemapData cubemap;
    cubemap.Size = decoder.Read<std::int32_t>();
    cubemap.Irradiance = decoder.Read<decltype(cubemap.Irradiance)>();
    cubemap.Levels.resize(CubemapData::LevelCount);
    for (auto& level : cubemap.Levels) ReadInto(decoder, level);
    decoder.ExpectEnd();
    return std::make_shared<Cubemap>(std::move(cubemap));
}

}  // namespace corvane::AssetCodecs
