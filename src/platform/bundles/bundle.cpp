/*
 * Packs named entries into one string and reads such a string back. BundleWriter collects entries
 * and Finish writes them out; Parse walks the same layout and hands out a Bundle only after each
 * entry has passed its checks. The entries of a parsed bundle are views into the bytes that it
 * owns, so nothing is copied but the names.
 */
#include "platform/bundles/bundle.h"

#include <fmt/format.h>
#include <zlib.h>

#include "engine/io/files.h"
#include "platform/bundles/byte_codec.h"

namespace corvane {
namespace {

constexpr std::string_view Magic = "CVBUNDL1";
// Must be the last enumerator of AssetKind, as Parse refuses higher values. The numbers are stored
// in files, so a new kind belongs at the end of the enumeration.
constexpr AssetKind LastKind = AssetKind::AudioClip;

std::uint32_t Checksum(std::string_view name, std::string_view data) {
    uLong sum = 0;
    // The sum runs on from the name into the data, as if they were one string. Both callers pass
    // views that are not null even when empty, which matters because crc32_z starts again from its
    // initial value when given a null pointer.
    for (const std::string_view part : {name, data})
        sum = crc32_z(sum, reinterpret_cast<const Bytef*>(part.data()), part.size());
    return static_cast<std::uint32_t>(sum);
}

}  // namespace

Bundle Bundle::Parse(std::string bytes) {
    if (!bytes.starts_with(Magic)) throw BundleError("Not a bundle");
    Bundle bundle;
    // On the heap, so that the characters stay where they are when the bundle is moved. A short
    // std::string keeps them inside the object, and the views in the entries would be left
    // dangling.
    bundle.bytes = std::make_unique<const std::string>(std::move(bytes));

    ByteDecoder decoder(*bundle.bytes);
    decoder.ReadRaw(Magic.size());
    // The count reserves no memory: one that is too high runs into the end of the data and throws,
    // one that is too low leaves bytes for ExpectEnd to find.
    for (auto left = decoder.Read<std::uint32_t>(); left > 0; --left) {
        const auto kind = static_cast<AssetKind>(decoder.Read<std::uint8_t>());
        const std::string_view name = decoder.ReadBlock();
        const auto checksum = decoder.Read<std::uint32_t>();
        const std::string_view data = decoder.ReadBlock();
        if (kind > LastKind || checksum != Checksum(name, data)) throw BundleError("An entry of the bundle is damaged");
        if (!bundle.entries.emplace(name, BundleEntry{kind, data}).second)
            throw BundleError(fmt::format("The bundle holds '{}' twice", name));
    }
    decoder.ExpectEnd();
    return bundle;
}

Bundle Bundle::Open(const std::filesystem::path& file) {
    try {
        // Errors of reading and of parsing both derive from std::runtime_error, so either leaves
        // as a BundleError that names the file.
        return Parse(ReadFile(file));
    } catch (const std::runtime_error& error) {
        throw BundleError(fmt::format("Cannot open bundle '{}': {}", file.string(), error.what()));
    }
}

std::string_view Bundle::Get(std::string_view name, AssetKind kind) const {
    const auto found = entries.find(name);
    if (found == entries.end()) throw BundleError(fmt::format("The bundle has no asset '{}'", name));
    if (found->second.Kind != kind) throw BundleError(fmt::format("The asset '{}' is of another kind", name));
    return found->second.Data;
}

void BundleWriter::Add(std::string name, AssetKind kind, std::string data) {
    if (Contains(name)) throw BundleError(fmt::format("The bundle already holds '{}'", name));
    entries.emplace(std::move(name), std::pair(kind, std::move(data)));
}

std::string BundleWriter::Finish() const {
    ByteEncoder encoder;
    encoder.WriteRaw(Magic);
    encoder.Write(static_cast<std::uint32_t>(entries.size()));
    // The map is sorted by name, which makes the bytes independent of the order of adding. An
    // entry "main" with 3 bytes of data takes 1 + (8 + 4) + 4 + (8 + 3) = 28 bytes, and a bundle
    // of just that entry 12 + 28 = 40.
    for (const auto& [name, entry] : entries) {
        const auto& [kind, data] = entry;
        encoder.Write(static_cast<std::uint8_t>(kind));
        encoder.WriteBlock(name);
        encoder.Write(Checksum(name, data));
        encoder.WriteBlock(data);
    }
    return encoder.Take();
}

}  // namespace corvane
