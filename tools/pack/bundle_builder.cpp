/*
 * Gathers encoded assets by key, and notes which other keys each material or template mentions.
 * Finish follows those notes from the main asset, writes what it reaches and decodes the result as
 * a check. A mention counts only if its asset is already there, so whatever a material or template
 * uses has to be added before it.
 */
#include "pack/bundle_builder.h"

#include "engine/io/files.h"
#include "engine/scene/scene_template.h"
#include "pack/picture_check.h"
#include "platform/bundles/asset_codecs.h"
#include "platform/bundles/built_in_assets.h"
#include "platform/bundles/decoded_bundle.h"

namespace corvane {

std::string BundleBuilder::Add(std::string key, AssetKind kind, std::string data) {
    assets[key] = {kind, std::move(data)};
    return key;
}

std::string BundleBuilder::AddMaterial(std::string key, const Json& material) {
    std::set<std::string> uses;
    CollectKeys(material, uses);
    assets[key] = {AssetKind::Material, material.dump(), uses};
    return key;
}

std::string BundleBuilder::AddTemplate(std::string key, const Json& root) {
    std::set<std::string> uses;
    CollectKeys(root, uses);
    assets[key] = {AssetKind::Template, Json{{"assets", uses}, {"root", root}}.dump(), uses};
    return key;
}

std::string BundleBuilder::AddFile(const SourceFile& file) {
    // Unlike Add, this keeps what the key already holds, so a file that several assets name is
    // read and encoded once.
    if (Contains(file.Key)) return file.Key;
    if (IsSound(file)) return Add(file.Key, AssetKind::AudioClip, ReadFile(file.Path));
    const std::string picture = ReadFile(file.Path);
    CheckPictureSize(picture, file.Key);
    return Add(file.Key, AssetKind::Texture, AssetCodecs::EncodeTexture(picture, TextureWrap::Repeat));
}

std::optional<std::string_view> BundleBuilder::DataOf(const std::string& key) const {
    const auto asset = assets.find(key);
    if (asset == assets.end()) return std::nullopt;
    return asset->second.Data;
}

// The main key must have been added, or the lookup in Write throws. It is also stored as an entry
// of its own, under a fixed key.
std::string BundleBuilder::Finish(const std::string& mainKey) const {
    BundleWriter writer;
    writer.Add(std::string(BuiltInAssets::MainAssetKey), AssetKind::File, mainKey);
    Write(mainKey, writer);
    std::string bytes = writer.Finish();

    const Bundle bundle = Bundle::Parse(bytes);
    DecodedBundle decoded(bundle);
    decoded.Get<Asset>(mainKey);
    for (const auto& [key, entry] : bundle.Entries()) {
        if (entry.Kind == AssetKind::Template) decoded.Get<SceneTemplate>(key)->Validate();
    }
    return bytes;
}

bool BundleBuilder::IsPicture(const SourceFile& file) {
    return std::set<std::string>{".png", ".jpg", ".jpeg"}.contains(file.Extension());
}

bool BundleBuilder::IsSound(const SourceFile& file) {
    return std::set<std::string>{".wav", ".ogg", ".flac", ".mp3", ".m4a", ".opus"}.contains(file.Extension());
}

// Looks at values, not at the names of an object's members. A string in whatever field counts as a
// use if it equals a gathered key.
void BundleBuilder::CollectKeys(const Json& value, std::set<std::string>& keys) const {
    if (value.is_structured()) {
        for (const Json& inner : value) CollectKeys(inner, keys);
    } else if (value.is_string() && Contains(value)) {
        keys.insert(value);
    }
}

void BundleBuilder::Write(const std::string& key, BundleWriter& writer) const {
    // Testing before descending writes a shared asset once, and ends the walk if assets use each
    // other in a circle.
    if (writer.Contains(key)) return;
    const Gathered& asset = assets.at(key);
    writer.Add(key, asset.Kind, asset.Data);
    for (const std::string& used : asset.Uses) Write(used, writer);
}

}  // namespace corvane
