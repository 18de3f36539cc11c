// What the bytes of a bundle's entries mean. The decoders throw for anything that is not a sound asset.
//
//   Mesh       the arrays of MeshData, each a block
//   Texture    u8 wrap mode, then a PNG or JPEG file
//   CubeMap    i32 size, the irradiance, a block for each level
//   AudioClip  an audio file
//   Material   JSON, as Material::FromJson takes it
//   Template   JSON: {"assets": [key], "root": the description that SceneTemplate takes}
#pragma once

#include <string>
#include <string_view>

#include "engine/graphics/cubemap.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace corvane::AssetCodecs {

std::string EncodeMesh(const MeshData& mesh);
std::shared_ptr<Mesh> DecodeMesh(std::string_view bytes);

std::string EncodeTexture(std::string_view pictureFile, TextureWrap wrap);
std::shared_ptr<Texture> DecodeTexture(std::string_view bytes);

std::string EncodeCubemap(const CubemapData& cubemap);
std::shared_ptr<Cubemap> DecodeCubemap(std::string_view bytes);

}  // namespace corvane::AssetCodecs
