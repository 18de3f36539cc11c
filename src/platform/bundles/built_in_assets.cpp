/*
 * Reads an asset file by its extension and shares the result for as long as somebody holds it.
 * LoadAsset first looks for a living asset of that path, and only then has the file read and
 * decoded. Errors derived from std::exception end in the log and a null result.
 */
#include "platform/bundles/built_in_assets.h"

#include <map>

#include "engine/assets/audio_clip.h"
#include "engine/io/files.h"
#include "engine/log/engine_log.h"
#include "engine/text/format.h"
#include "platform/bundles/asset_codecs.h"
#include "platform/bundles/decoded_bundle.h"

namespace corvane::BuiltInAssets {
namespace {

std::shared_ptr<Asset> ReadAssetFile(const std::filesystem::path& file) {
    const auto extension = file.extension();
    if (extension == ".bundle") {
        const Bundle bundle = Bundle::Open(file);
        // The "main" entry is no asset itself: its bytes are the key under which the real one is
        // looked up.
        return DecodedBundle(bundle).Get<Asset>(std::string(bundle.Get(MainAssetKey, AssetKind::File)));
    }
    // A bare picture has no wrap mode, so it is encoded with Repeat just to go through the same
    // decoder as a bundled texture.
    if (extension == ".png" || extension == ".jpg" || extension == ".jpeg")
        return AssetCodecs::DecodeTexture(AssetCodecs::EncodeTexture(ReadFile(file), TextureWrap::Repeat));
    return std::make_shared<AudioClip>(ReadFile(file), file.stem());
}

}  // namespace

std::shared_ptr<Asset> LoadAsset(const AssetFile& file) {
    // Weak pointers, so that the map keeps no asset alive. An asset that has been released, or
    // whose load failed, leaves an empty pointer, and the next call reads the file again.
    static std::map<std::filesystem::path, std::weak_ptr<Asset>> inUse;
    if (!file) return nullptr;
    if (auto asset = inUse[file.Path].lock()) return asset;
    try {
        auto asset = ReadAssetFile(file.Path);
        inUse[file.Path] = asset;
        return asset;
    } catch (const std::exception& error) {
        EngineLog::Write(LogLevel::Error, Format("Cannot load '{0}': {1}", file.Path, error));
        return nullptr;
    }
}

}  // namespace corvane::BuiltInAssets
