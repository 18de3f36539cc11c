// The pictures that bundles and settings hand to the decoder: refused with std::invalid_argument, or decoded into as
// many pixels as the picture states, and never more than the decoder allows.
#include "engine/graphics/texture.h"
#include "fuzz/fuzzer.h"

namespace corvane {

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    return {};
}

void Fuzz(std::span<const std::uint8_t> input) {
    std::shared_ptr<Texture> picture;
    try {
        picture = Texture::Decode(input);
    } catch (const std::invalid_argument&) {
        return;
    }
    const auto pixelCount = std::size_t(picture->Width()) * std::size_t(picture->Height());
    if (pixelCount == 0 || pixelCount > 4096 * 4096 ||
        picture->Pixels().size() != pixelCount * Texture::BytesPerPixel) {
        throw std::logic_error("The picture has an impossible size");
    }
}

}  // namespace corvane
