// Base of loaded content that objects share: meshes, textures, materials, sounds and templates.
// An asset lives for as long as anything uses it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/json/json_reader.h"
#include "engine/lifetime/lifetime.h"

namespace corvane {

class Asset : public LifetimeOwner {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

protected:
    explicit Asset(std::string name = {}) : name(std::move(name)) {}

private:
    std::string name;
};

// Names an asset of the hosted content by its catalogue key. Copies of a reference are equal; two references that
// were made apart are not, even with the same key.
class AssetReference final {
public:
    AssetReference() = default;
    explicit AssetReference(std::string key) : key(std::make_shared<const std::string>(std::move(key))) {}

    std::string Key() const { return key ? *key : std::string(); }
    bool IsValid() const { return key && !key->empty(); }
    std::string ToString() const { return Key(); }

    bool operator==(const AssetReference&) const = default;

private:
    std::shared_ptr<const std::string> key;
};

// A picture, sound or other file that is built into the application's package. Its path is empty when there is none.
struct AssetFile {
    std::filesystem::path Path;

    explicit operator bool() const { return !Path.empty(); }
    bool operator==(const AssetFile&) const = default;
};

void ReadJson(const JsonNode& node, AssetReference& reference);
// A path relative to the context's AssetRoot, of a file that exists there.
void ReadJson(const JsonNode& node, AssetFile& file);

// The key of an asset that the context knows.
std::shared_ptr<Asset> ReadAsset(const JsonNode& node);

template <std::derived_from<Asset> T>
void ReadJson(const JsonNode& node, std::shared_ptr<T>& asset) {
    asset = node.IsNull() ? nullptr : std::dynamic_pointer_cast<T>(ReadAsset(node));
    if (!asset && !node.IsNull()) node.Fail("names the wrong kind of asset");
}

}  // namespace corvane
