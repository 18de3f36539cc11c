// The content catalogue: which bundles there are, and which assets each holds. It is hosted beside its bundles as
// NAME.json, with the SHA-256 of that text as NAME.hash.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace corvane {

class JsonFields;

struct CatalogBundle {
    std::string Name;
    std::string Hash;
    std::int64_t Size = 0;
    // The keys of the assets that can be loaded from it.
    std::vector<std::string> Assets;

    void Read(JsonFields& fields);
    bool operator==(const CatalogBundle&) const = default;
};

struct Catalog {
    std::vector<CatalogBundle> Bundles;

    // Throws JsonError, also for a bundle whose name is more than a plain file name.
    static Catalog Parse(std::string_view text, std::string source);
    // The hash in the text of NAME.hash, which may end in a line break; none if it holds anything else.
    static std::optional<std::string> ReadHash(std::string_view text);
    std::string ToJson() const;

    void Read(JsonFields& fields);
};

// A bundle of a loaded catalogue, and where it is to be had.
struct ResourceLocation {
    // The bundle's URL.
    std::string InternalId;
    CatalogBundle Bundle;

    std::string ToString() const { return InternalId; }
    bool operator==(const ResourceLocation&) const = default;
};

}  // namespace corvane
