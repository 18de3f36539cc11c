// The catalogue and its hash as a headset reads them from the asset host. A catalogue is refused with a JsonError or
// names only bundles that can be fetched by name, and reads the same once written again.
#include "engine/json/json_reader.h"
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"
#include "platform/bundles/catalog.h"
#include "platform/bundles/crypto.h"
#include "platform/http/url.h"

namespace corvane {

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    const Catalog catalog{
        .Bundles = {{.Name = "car.bundle", .Hash = Crypto::Hash("car"), .Size = 3, .Assets = {"car"}}}};
    const std::string json = catalog.ToJson();
    const std::string hash = Crypto::Hash(json) + "\r\n";
    return {{json.begin(), json.end()}, {hash.begin(), hash.end()}};
}

void Fuzz(std::span<const std::uint8_t> input) {
    EngineLog::SetConsoleOutput(false);
    const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
    if (const auto hash = Catalog::ReadHash(text); hash && !Crypto::IsHash(*hash)) {
        throw std::logic_error("A hash was taken from text that holds none");
    }
    Catalog catalog;
    try {
        catalog = Catalog::Parse(text, "catalog.json");
    } catch (const JsonError&) {
        return;
    }
    for (const CatalogBundle& bundle : catalog.Bundles) {
        if (!Url::IsPlainFileName(bundle.Name)) throw std::logic_error("A bundle is named by a path");
    }
    if (Catalog::Parse(catalog.ToJson(), "again").Bundles != catalog.Bundles) {
        throw std::logic_error("The catalogue changed on its way");
    }
}

}  // namespace corvane
