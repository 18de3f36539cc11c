/*
 * Builds a small bundle in memory and serves such bundles from a scripted server. Publish fills a
 * map of replies by path, and Answer looks up each request in it. Both go through the same mutex,
 * so replies can be exchanged while the server runs.
 */
#include "platform/bundles/bundle_samples.h"

#include "platform/bundles/asset_codecs.h"
#include "platform/bundles/bundle.h"
#include "platform/bundles/catalog.h"
#include "platform/bundles/crypto.h"

namespace corvane {

std::string SampleBundle(const std::string& key) {
    const MeshData triangle{
        .Positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}}, .Indices = {0, 1, 2}, .SubMeshes = {{0, 3}}};
    const auto png = Texture(2, 2, Rgba8{9, 8, 7, 255}).EncodePng();
    CubemapData sky{.Size = 32};
    // Halves the size down to 1, which gives six levels: 32, 16, 8, 4, 2 and 1.
    for (int size = sky.Size; size > 0; size /= 2) sky.Levels.emplace_back(size * size * Texture::BytesPerPixel);

    BundleWriter writer;
    writer.Add("triangle", AssetKind::Mesh, AssetCodecs::EncodeMesh(triangle));
    writer.Add("picture", AssetKind::Texture,
               AssetCodecs::EncodeTexture(std::string(png.begin(), png.end()), TextureWrap::Clamp));
    writer.Add("sky", AssetKind::CubeMap, AssetCodecs::EncodeCubemap(sky));
    // Just the first four bytes of a WAV file: enough to be stored, not to be played.
    writer.Add("sound", AssetKind::AudioClip, "RIFF");
    writer.Add("paint", AssetKind::Material,
               R"({"shader": "Lit", "properties": {"_BaseMap": "picture", "_Metallic": 1}})");
    // Names the mesh and the material, which in turn names the picture. The key goes into the JSON
    // unescaped, so it must not contain quotes or backslashes.
    writer.Add(key, AssetKind::Template,
               R"({"assets": ["triangle", "paint"], "root": {"name": ")" + key + R"(", "children": [
        {"name": "Body", "layer": 3, "components": [{"type": "MeshRenderer", "mesh": "triangle", "materials": ["paint"]}]}]}})");
    return writer.Finish();
}

// Bundles that an earlier call published stay available under their paths even if the new
// catalogue omits them. Each reply is replaced under a lock of its own, so a request in between
// can meet the new catalogue with the old hash.
void BundleHost::Publish(const std::vector<std::string>& keys) {
    Catalog catalog;
    for (const std::string& key : keys) {
        const std::string bytes = SampleBundle(key);
        catalog.Bundles.push_back({key + ".bundle", Crypto::Hash(bytes), std::ssize(bytes), {key}});
        Replace("/" + key + ".bundle", ScriptedReply::Of(200, bytes));
    }
    Replace("/catalog.json", ScriptedReply::Of(200, catalog.ToJson()));
    Replace("/catalog.hash", ScriptedReply::Of(200, Crypto::Hash(catalog.ToJson())));
}

void BundleHost::Replace(const std::string& path, ScriptedReply reply) {
    const std::scoped_lock lock(mutex);
    files[path] = std::move(reply);
}

int BundleHost::RequestsFor(const std::string& path) const {
    return static_cast<int>(std::ranges::count(server.Requests(), path, &ScriptedRequest::Path));
}

ScriptedReply BundleHost::Answer(const ScriptedRequest& request) {
    const std::scoped_lock lock(mutex);
    // The subscript would add an entry for an unknown path, so it is used only after the check.
    return files.contains(request.Path) ? files[request.Path] : ScriptedReply::Of(404);
}

}  // namespace corvane
