/*
 * Replaces the asset fields in settings with paths of files that it writes into the package.
 * Import walks the JSON and picks an importer by field name; each importer derives a path from the
 * asset's key through Place, which writes a file only on first use. Cube maps are filtered on
 * other threads, so Finish must be called before the package is read or copied.
 */
#include "pack/package_assets.h"

#include <fmt/format.h>
#include <stb_image.h>

#include "engine/io/atomic_file.h"
#include "engine/io/files.h"
#include "pack/model_builder.h"
#include "platform/bundles/asset_codecs.h"
#include "platform/bundles/crypto.h"

namespace corvane {
namespace {

namespace fs = std::filesystem;

CubemapData Prefilter(const SourceFile& file) {
    constexpr int Channels = 3;
    int width = 0;
    int height = 0;
    const std::unique_ptr<float, decltype(&stbi_image_free)> rgb(
        stbi_loadf(file.Path.c_str(), &width, &height, nullptr, Channels), stbi_image_free);
    if (!rgb) throw std::runtime_error(file.Key + ": cannot be read as a picture");
    // The loader was asked for three floats per pixel, whatever the picture holds. The count is
    // multiplied as size_t, not int, and the pixels are freed only after Prefilter returns.
    return Cubemap::Prefilter(width, height, {rgb.get(), std::size_t{Channels} * width * height});
}

}  // namespace

PackageAssets::PackageAssets(SourceTree& source, fs::path package, std::set<std::string> videos, ShowTexts& texts)
    : source(source), package(std::move(package)), videos(std::move(videos)), texts(texts) {}

Json PackageAssets::Import(const JsonNode& value, const std::string& fieldName) {
    static const std::map<std::string, std::string (PackageAssets::*)(const JsonNode&)> importers{
        {"icon", &PackageAssets::ImportPicture},
        {"domainLogo", &PackageAssets::ImportPicture},
        {"baseMap", &PackageAssets::ImportPicture},
        {"virtualDisplayTexture", &PackageAssets::ImportPicture},
        // The reflection thumbnails.
        {"Dark", &PackageAssets::ImportPicture},
        {"Light", &PackageAssets::ImportPicture},
        {"audioClip", &PackageAssets::ImportSound},
        {"reflectionCubeMap", &PackageAssets::ImportCubeMap},
        {"environmentIlluminationMaterial", &PackageAssets::ImportMaterial},
        {"infiniteGroundMaterial", &PackageAssets::ImportMaterial},
        {"groundController", &PackageAssets::ImportGround},
    };
    // The name decides at any depth, and an imported value is not walked further. A null means no
    // asset and stays.
    if (const auto importer = importers.find(fieldName); importer != importers.end() && !value.IsNull())
        return (this->*importer->second)(value);
    return MapMembers(value, [this](const JsonNode& inner, const std::string& name) { return Import(inner, name); });
}

void PackageAssets::Finish() {
    // The get calls rethrow a job's error. The futures left over then wait in their destructors,
    // so no job is still writing when Finish ends, and a second call finds an empty list.
    for (auto& job : std::exchange(filtering, {})) job.get();
}

std::string PackageAssets::ImportPicture(const JsonNode& field) {
    const SourceFile file = source.Resolve(field);
    if (!BundleBuilder::IsPicture(file)) field.Fail("must be a PNG or JPEG picture");
    return Place(file.Key, file.Extension(), [&](const fs::path& target) {
        // The trial bundle is thrown away: it lets errors in encoding the picture come up here,
        // before the unchanged file is written.
        BundleBuilder trial;
        trial.Finish(trial.AddFile(file));
        WriteFileAtomically(target, ReadFile(file.Path));
    });
}

std::string PackageAssets::ImportSound(const JsonNode& field) {
    const SourceFile file = source.Resolve(field);
    if (!BundleBuilder::IsSound(file)) field.Fail("must be an audio file");
    return Place(file.Key, file.Extension(),
                 [&](const fs::path& target) { WriteFileAtomically(target, ReadFile(file.Path)); });
}

std::string PackageAssets::ImportCubeMap(const JsonNode& field) {
    const SourceFile file = source.Resolve(field);
    return Place(file.Key, ".bundle", [&](const fs::path& target) {
        // The settings are checked, and with them that the file exists, before its content is ready.
        WriteFileAtomically(target, "");
        // The job captures copies, because it outlives this call and its references. Until it is
        // done, the target is the empty file written above.
        filtering.push_back(std::async(std::launch::async, [file, target] {
            BundleBuilder bundle;
            bundle.Add(file.Key, AssetKind::CubeMap, AssetCodecs::EncodeCubemap(Prefilter(file)));
            WriteFileAtomically(target, bundle.Finish(file.Key));
        }));
    });
}

std::string PackageAssets::ImportMaterial(const JsonNode& field) {
    return Place(SourceTree::KeyOf(source.Expand(field)), ".bundle", [&](const fs::path& target) {
        // A context of its own keeps the bundle to this material and the assets it adds.
        ModelContext context{source, videos};
        context.Texts = &texts;
        WriteFileAtomically(target, context.Bundle.Finish(ModelBuilder::AddMaterial(context, field)));
    });
}

std::string PackageAssets::ImportGround(const JsonNode& field) {
    const JsonNode model = source.Expand(field);
    Json written = model.Value();
    // Looks at the components written in the model itself, before includes are applied, so a
    // GroundController that comes from an include does not count.
    if (!FindComponent(written, "GroundController")) model.Fail("a ground needs a GroundController on its root");
    return Place(SourceTree::KeyOf(model), ".bundle", [&](const fs::path& target) {
        ModelContext context{source, videos};
        context.Texts = &texts;
        WriteFileAtomically(target, context.Bundle.Finish(ModelBuilder::AddTemplate(context, field)));
    });
}

std::string PackageAssets::Place(const std::string& key, const std::string& extension,
                                 const std::function<void(const fs::path&)>& write) {
    // Readable, safe in a URL, and told apart from its namesakes in other folders.
    std::string stem = fs::path(key).stem();
    std::ranges::replace_if(stem, [](unsigned char letter) { return !std::isalnum(letter); }, '-');
    // The hash covers the whole key: "a/My floor.json" and "b/My floor.json" both start with
    // My-floor, but differ in the eight characters after it. The same key and extension give the
    // same path, so the asset is written once.
    const std::string path = fmt::format("assets/show/{}-{:.8}{}", stem, Crypto::Hash(key), extension);
    if (placed.insert(path).second) write(package / path);
    return path;
}

}  // namespace corvane
