// Builds the files that settings name into a package folder: pictures and sounds as they are, and materials, cube maps
// and ground templates as a small bundle each.
#pragma once

#include <future>
#include <map>
#include <set>

#include "pack/source_tree.h"

namespace corvane {

class ShowTexts;

class PackageAssets {
public:
    // The texts note the keys that the models of grounds refer to.
    PackageAssets(SourceTree& source, std::filesystem::path package, std::set<std::string> videos, ShowTexts& texts);

    // Authored settings, with each field that takes an asset naming its file in the package.
    Json Import(const JsonNode& value, const std::string& fieldName = {});
    // Waits for the cube maps, which are filtered side by side.
    void Finish();

    // Reads imported settings as the applications will. An error names the place of `origin`.
    template <class T>
    T Check(const Json& settings, const JsonNode& origin) const {
        const JsonContext context{.Source = origin.Context().Source, .AssetRoot = package};
        return JsonNode(settings, context, origin.Path()).As<T>();
    }

private:
    std::string ImportPicture(const JsonNode& field);
    std::string ImportSound(const JsonNode& field);
    std::string ImportCubeMap(const JsonNode& field);
    std::string ImportMaterial(const JsonNode& field);
    std::string ImportGround(const JsonNode& field);

    // Gives an asset a file of its own, and calls `write` the first time. Returns the path within the package.
    std::string Place(const std::string& key, const std::string& extension,
                      const std::function<void(const std::filesystem::path&)>& write);

    SourceTree& source;
    std::filesystem::path package;
    std::set<std::string> videos;
    ShowTexts& texts;
    std::set<std::string> placed;
    std::vector<std::future<void>> filtering;
};

}  // namespace corvane
