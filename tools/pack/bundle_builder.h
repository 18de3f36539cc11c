// Gathers the assets of one bundle. Only what the main asset really uses is written.
#pragma once

#include <map>
#include <set>
#include <string>

#include "pack/source_tree.h"
#include "platform/bundles/bundle.h"

namespace corvane {

class BundleBuilder {
public:
    // Each replaces an earlier asset of the key, and returns the key.
    std::string Add(std::string key, AssetKind kind, std::string data);
    std::string AddMaterial(std::string key, const Json& material);
    std::string AddTemplate(std::string key, const Json& root);
    // A picture or a sound.
    std::string AddFile(const SourceFile& file);

    bool Contains(const std::string& key) const { return assets.contains(key); }
    // An asset's encoded data; none for an unknown key.
    std::optional<std::string_view> DataOf(const std::string& key) const;

    // Loads the result as the applications will, and throws what they would run into.
    std::string Finish(const std::string& mainKey) const;

    static bool IsPicture(const SourceFile& file);
    static bool IsSound(const SourceFile& file);

private:
    struct Gathered {
        AssetKind Kind;
        std::string Data;
        std::set<std::string> Uses;
    };

    void CollectKeys(const Json& value, std::set<std::string>& keys) const;
    void Write(const std::string& key, BundleWriter& writer) const;

    std::map<std::string, Gathered> assets;
};

}  // namespace corvane
