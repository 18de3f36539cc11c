// Loads the assets that settings name by an AssetFile: pictures and sounds, which lie in the package as they were
// authored, and the materials, cube maps and templates of which the packer makes one small bundle each.
#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset.h"

namespace corvane::BuiltInAssets {

// The entry of such a bundle that holds the key of the asset that the file stands for.
inline constexpr std::string_view MainAssetKey = "main";

// Null for no file, and, after an error in the log, for one that cannot be loaded. While an asset is in use, its file
// gives that same asset. Frame loop only.
std::shared_ptr<Asset> LoadAsset(const AssetFile& file);

// T is Texture, AudioClip, Material, Cubemap or SceneTemplate. Null also for an asset of another type.
template <class T>
std::shared_ptr<T> Load(const AssetFile& file) {
    return std::dynamic_pointer_cast<T>(LoadAsset(file));
}

}  // namespace corvane::BuiltInAssets
