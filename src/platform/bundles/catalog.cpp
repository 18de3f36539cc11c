/*
 * Reads the JSON catalogue of a host, checking its fields on the way, and writes it in the same
 * form. Parse starts at the root, and the Read methods fill in the catalogue and its bundles.
 * ReadHash handles the small separate file that holds the hash of the catalogue's text.
 */
#include "platform/bundles/catalog.h"

#include <nlohmann/json.hpp>

#include "engine/json/json_reader.h"
#include "platform/bundles/crypto.h"
#include "platform/http/url.h"

namespace corvane {
namespace {

constexpr int FormatVersion = 1;
// A bundle is held in memory while its assets are decoded.
constexpr std::int64_t MaxBundleSize = std::int64_t{4} << 30;

}  // namespace

void CatalogBundle::Read(JsonFields& fields) {
    fields.Required("name", Name);
    // The name becomes part of a path in the cache and of an address, so it must not lead into
    // another folder.
    if (!Url::IsPlainFileName(Name)) fields.Fail("name", "must be a plain file name");
    fields.Required("hash", Hash);
    if (!Crypto::IsHash(Hash)) fields.Fail("hash", "must be a SHA-256 hash");
    // At least 1 byte and at most 4 GiB, which is 4294967296.
    Size = fields.Get("size").AsInteger(1, MaxBundleSize);
    fields.Required("assets", Assets);
}

void Catalog::Read(JsonFields& fields) {
    // A range of a single value: any format but this one is refused.
    fields.Get("format").AsInteger(FormatVersion, FormatVersion);
    fields.Required("bundles", Bundles);
}

Catalog Catalog::Parse(std::string_view text, std::string source) {
    return JsonDocument(text, {.Source = std::move(source)}).Root().As<Catalog>();
}

std::optional<std::string> Catalog::ReadHash(std::string_view text) {
    // Drops the line break that tools put at the end of a file. For text that is empty or holds
    // nothing but line breaks, npos + 1 wraps round to 0 and leaves an empty string.
    text = text.substr(0, text.find_last_not_of("\r\n") + 1);
    if (!Crypto::IsHash(text)) return std::nullopt;
    return std::string(text);
}

std::string Catalog::ToJson() const {
    // An explicit array, as a default Json is null and a catalogue without bundles would be
    // written as such. The keys below must match those that the Read methods ask for.
    Json bundles = Json::array();
    for (const CatalogBundle& bundle : Bundles)
        bundles.push_back(
            {{"name", bundle.Name}, {"hash", bundle.Hash}, {"size", bundle.Size}, {"assets", bundle.Assets}});
    // The hash of a catalogue covers its exact text, so a change of indentation or of the final
    // line break changes the hash too.
    return Json{{"format", FormatVersion}, {"bundles", bundles}}.dump(2) + '\n';
}

}  // namespace corvane
