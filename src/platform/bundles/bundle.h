// The bundle container: named, typed and checksummed entries in one file. What an entry's bytes mean is up to
// asset_codecs.h.
//
//     "CVBUNDL1", u32 count, then for each entry: u8 kind, block name, u32 CRC-32 of name and data, block data
//
// A block is a u64 size and that many bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace corvane {

enum class AssetKind : std::uint8_t { File, Template, Mesh, Material, Texture, CubeMap, AudioClip };

struct BundleEntry {
    AssetKind Kind = AssetKind::File;
    std::string_view Data;
};

class Bundle {
public:
    // Both throw BundleError unless the whole container is sound.
    static Bundle Parse(std::string bytes);
    static Bundle Open(const std::filesystem::path& file);

    const std::map<std::string, BundleEntry, std::less<>>& Entries() const { return entries; }

    // Throws BundleError when the entry is missing or of another kind. The bytes live as long as the bundle.
    std::string_view Get(std::string_view name, AssetKind kind) const;

private:
    Bundle() = default;

    std::unique_ptr<const std::string> bytes;
    std::map<std::string, BundleEntry, std::less<>> entries;
};

// Equal entries give equal bytes, whatever the order of adding.
class BundleWriter {
public:
    // Throws BundleError when the name is taken.
    void Add(std::string name, AssetKind kind, std::string data);
    bool Contains(std::string_view name) const { return entries.contains(name); }

    std::string Finish() const;

private:
    std::map<std::string, std::pair<AssetKind, std::string>, std::less<>> entries;
};

}  // namespace corvane
