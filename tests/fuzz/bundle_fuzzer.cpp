// The bundle reader, from the container down to the instantiated template. No mutation gets past the checksums by
// chance, so the input is also tried as the content of each entry of a sound bundle.
#include "engine/engine.h"
#include "engine/scene/scene_template.h"
#include "fuzz/fuzzer.h"
#include "platform/bundles/bundle_samples.h"
#include "platform/bundles/decoded_bundle.h"
#include "presentation/presentation_components.h"

namespace corvane {
namespace {

const Bundle& Sample() {
    static const Bundle sample = Bundle::Parse(SampleBundle("car"));
    return sample;
}

std::vector<std::uint8_t> Seed(std::size_t selector, std::string_view bytes) {
    const std::string seed = static_cast<char>(selector) + std::string(bytes);
    return {seed.begin(), seed.end()};
}

std::string ReplaceEntry(std::size_t replaced, const std::string& data) {
    BundleWriter writer;
    for (std::size_t index = 0; const auto& [name, entry] : Sample().Entries())
        writer.Add(name, entry.Kind, index++ == replaced ? data : std::string(entry.Data));
    return writer.Finish();
}

}  // namespace

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    std::vector<std::vector<std::uint8_t>> seeds;
    for (const auto& [name, entry] : Sample().Entries()) seeds.push_back(Seed(seeds.size(), entry.Data));
    seeds.push_back(Seed(seeds.size(), SampleBundle("car")));
    return seeds;
}

void Fuzz(std::span<const std::uint8_t> input) {
    if (input.empty()) return;
    const std::string data(input.begin() + 1, input.end());
    try {
        DecodedBundle bundle(Bundle::Parse(input[0] < Sample().Entries().size() ? ReplaceEntry(input[0], data) : data));
        Engine engine;
        RegisterPresentationComponents(engine.ComponentTypes());
        bundle.Get<SceneTemplate>("car")->Validate();
    } catch (const BundleError&) {
    } catch (const JsonError&) {
    }
}

}  // namespace corvane
