/*
 * Sorts a bundle's entries into finished assets and parsed descriptions, and turns a description
 * into an asset when it is first asked for. The constructor fills both maps; after that Get goes
 * through Link, which calls itself for the assets that a description names. Link adds to `assets`,
 * so one object must not be asked from two threads at once.
 */
#include "platform/bundles/decoded_bundle.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/assets/audio_clip.h"
#include "engine/graphics/material.h"
#include "engine/scene/scene_template.h"
#include "platform/bundles/asset_codecs.h"

namespace corvane {
namespace {

// Also what stops templates that use each other in a circle.
constexpr int MaxNesting = 16;
// Of all assets, only pictures can be far larger decoded than in their bundle.
constexpr std::size_t MaxPictureMiB = 512;

std::shared_ptr<SceneTemplate> ReadTemplate(const JsonNode& node) {
    JsonFields fields(node);
    SceneTemplate::Assets used;
    for (const JsonNode& key : fields.Get("assets").Elements()) used[key.As<std::string>()] = ReadAsset(key);
    return std::make_shared<SceneTemplate>(node.Context().Source, fields.Get("root").Value(), std::move(used));
}

}  // namespace

DecodedBundle::DecodedBundle(const Bundle& bundle) {
    std::size_t pictureBytes = 0;
    for (const auto& [key, entry] : bundle.Entries()) {
        try {
            Decode(key, entry);
            // Decode has just stored the texture, so this Get finds it at once and links nothing.
            // The sum is tested after each entry, which ends the decoding at the first picture
            // that passes the limit.
            if (entry.Kind == AssetKind::Texture) pictureBytes += Get<Texture>(key)->Pixels().size();
            if (pictureBytes > MaxPictureMiB << 20)
                throw BundleError(fmt::format("The bundle's pictures take more than {} MiB", MaxPictureMiB));
        } catch (const std::exception& error) {
            throw BundleError(fmt::format("{}: {}", key, error.what()));
        }
    }
    for (const auto& [key, asset] : assets) asset->SetName(key);
}

// Descriptions are only parsed here, since what they name may come later in the bundle. A File
// entry goes into neither map, so Link reports its key as missing.
void DecodedBundle::Decode(const std::string& key, const BundleEntry& entry) {
    switch (entry.Kind) {
        case AssetKind::File: break;
        case AssetKind::Template:
        case AssetKind::Material:
            descriptions[key] = {entry.Kind, std::make_shared<const Json>(ParseJson(entry.Data, "JSON"))};
            break;
        case AssetKind::Mesh: assets[key] = AssetCodecs::DecodeMesh(entry.Data); break;
        case AssetKind::Texture: assets[key] = AssetCodecs::DecodeTexture(entry.Data); break;
        case AssetKind::CubeMap: assets[key] = AssetCodecs::DecodeCubemap(entry.Data); break;
        case AssetKind::AudioClip: assets[key] = std::make_shared<AudioClip>(std::string(entry.Data), key); break;
    }
}

std::shared_ptr<Asset> DecodedBundle::Link(const std::string& key, int depth) {
    if (const auto linked = assets.find(key); linked != assets.end()) return linked->second;
    const auto found = descriptions.find(key);
    if (found == descriptions.end()) throw BundleError(fmt::format("The bundle has no asset '{}'", key));
    // Get starts at depth 0, so 16 still passes and 17 throws. Two templates that name each other
    // are not in `assets` until they are finished, and so they run into this limit.
    if (depth > MaxNesting) throw BundleError(fmt::format("The asset '{}' is nested too deeply", key));

    const JsonContext context{.Source = key,
                              .FindAsset = [&](const std::string& used) { return Link(used, depth + 1); }};
    const JsonNode node(*found->second.Value, context);
    std::shared_ptr<Asset> asset;
    try {
        if (found->second.Kind == AssetKind::Material) {
            asset = Material::FromJson(node);
        } else {
            asset = ReadTemplate(node);
        }
    } catch (const JsonError& error) {
        throw BundleError(error.what());
    }
    asset->SetName(key);
    // Stored only once it is complete: a failed link leaves nothing behind, and the next request
    // tries again.
    return assets[key] = asset;
}

}  // namespace corvane
