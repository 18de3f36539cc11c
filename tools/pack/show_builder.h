// Reads the authored show. Its settings, texts and built-in assets go into a package folder; its bundles and videos
// are handed back, to be archived.
#pragma once

#include <filesystem>
#include <functional>

#include "pack/source_tree.h"
#include "platform/bundles/catalog.h"

namespace corvane {

struct BuiltDomain {
    std::string Id;
    std::vector<std::filesystem::path> Bundles;
    std::vector<std::filesystem::path> Videos;
};

struct BuiltShow {
    std::vector<BuiltDomain> Domains;
    corvane::Catalog Catalog;
    // One line for each change that the build made to what the show wrote.
    std::vector<std::string> Notes;
};

using Progress = std::function<void(const std::string&)>;

// The package must hold the application's own settings and texts already.
BuiltShow BuildShow(SourceTree& source, const std::filesystem::path& package, const std::filesystem::path& bundleFolder,
                    const Progress& progress);

// Writes a bundle and returns its entry for the catalogue.
CatalogBundle WriteBundle(const std::filesystem::path& file, std::string_view bytes, std::string assetKey);

}  // namespace corvane
