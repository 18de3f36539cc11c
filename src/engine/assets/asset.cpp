#include "engine/assets/asset.h"

#include <algorithm>

namespace corvane {

void ReadJson(const JsonNode& node, AssetReference& reference) {
    reference = AssetReference(node.As<std::string>());
}

void ReadJson(const JsonNode& node, AssetFile& file) {
    const std::filesystem::path relative = node.As<std::string>();
    if (relative.is_absolute() || std::ranges::count(relative, "..") > 0) node.Fail("must stay inside the package");
    file.Path = node.Context().AssetRoot / relative;
    std::error_code ignored;
    if (!is_regular_file(file.Path, ignored)) node.Fail("there is no file '" + relative.string() + "'");
}

std::shared_ptr<Asset> ReadAsset(const JsonNode& node) {
    const auto key = node.As<std::string>();
    auto asset = node.Context().FindAsset ? node.Context().FindAsset(key) : nullptr;
    if (!asset) node.Fail("there is no asset '" + key + "'");
    return asset;
}

}  // namespace corvane
