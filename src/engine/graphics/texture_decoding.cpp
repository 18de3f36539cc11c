// Pictures come from outside, and a small file can unpack to any size. The decoder is therefore compiled here, for two
// formats only and with an allocator that refuses more than the picture at hand can need.
#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/graphics/texture.h"

namespace {

thread_local std::size_t largestAllocation = 0;

void* Reallocate(void* memory, std::size_t size) {
    return size <= largestAllocation ? std::realloc(memory, size) : nullptr;
}

}  // namespace

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_MALLOC(size) Reallocate(nullptr, size)
#define STBI_REALLOC Reallocate
#define STBI_FREE std::free
#include <stb/stb_image.h>

namespace corvane {
namespace {

// Of a square picture; an oblong one may have as many pixels.
constexpr std::size_t MaxSide = 4096;
constexpr std::size_t RoomForTables = 4 << 20;
// Sixteen-bit channels, in a buffer that may double once.
constexpr std::size_t MostBytesPerPixel = 18;
constexpr std::size_t MaxHuffmanSymbols = 256;

// The decoder trusts the symbol counts of a Huffman table, and more than 256 symbols would be written past the end of
// the table. It reads table after table while the segment's length lasts, and the last may reach beyond it.
bool HasSoundHuffmanTables(std::span<const std::uint8_t> tables, std::ptrdiff_t length) {
    for (std::size_t at = 0; length > 0;) {
        std::size_t symbols = 0;
        for (std::size_t index = at + 1; index <= at + 16; ++index)
            symbols += index < tables.size() ? tables[index] : 0;
        if (symbols > MaxHuffmanSymbols) return false;
        at += 17 + symbols;
        length -= std::ptrdiff_t(17 + symbols);
    }
    return true;
}

// The segments of a JPEG file are skipped by their lengths, as the decoder skips them; between them, where the scans
// are, every marker counts. The decoder takes any file that is not a PNG file for a JPEG file, even one that begins
// with fill bytes, and so is every such file walked.
bool HasSoundJpegTables(std::span<const std::uint8_t> file) {
    constexpr std::uint8_t Mark = 0xFF, HuffmanTables = 0xC4;
    constexpr std::string_view PngSignature = "\x89PNG\r\n\x1A\n";
    const auto isSame = [](char expected, std::uint8_t byte) { return std::uint8_t(expected) == byte; };
    if (file.size() >= PngSignature.size() &&
        std::equal(PngSignature.begin(), PngSignature.end(), file.begin(), isSame)) {
        return true;
    }
    for (std::size_t at = 0; at + 1 < file.size();) {
        const std::uint8_t marker = file[at + 1];
        const bool isStandAlone =
            marker == 0x00 || marker == 0x01 || marker == Mark || (marker >= 0xD0 && marker <= 0xD9);
        if (file[at] != Mark || isStandAlone) {
            ++at;
            continue;
        }
        const std::size_t length = at + 3 < file.size() ? std::size_t(file[at + 2]) << 8 | file[at + 3] : 0;
        if (marker == HuffmanTables &&
            !HasSoundHuffmanTables(file.subspan(std::min(at + 4, file.size())), std::ptrdiff_t(length) - 2)) {
            return false;
        }
        at += 2 + std::max<std::size_t>(length, 1);
    }
    return true;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> file, TextureOptions options) {
    largestAllocation = RoomForTables + 2 * file.size();
    int width = 0, height = 0;
    // Before the decoder reads even the header.
    if (!HasSoundJpegTables(file)) throw std::invalid_argument("The picture is damaged.");
    if (file.size() > INT_MAX || !stbi_info_from_memory(file.data(), int(file.size()), &width, &height, nullptr)) {
        throw std::invalid_argument("The picture is neither a PNG nor a JPEG file.");
    }
    const std::size_t pixelCount = std::size_t(width) * height;
    if (pixelCount > MaxSide * MaxSide) {
        throw std::invalid_argument(
            fmt::format("The picture has {0} x {1} pixels, which is more than {2} x {2}.", width, height, MaxSide));
    }

    largestAllocation += MostBytesPerPixel * pixelCount;
    const std::unique_ptr<std::uint8_t, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), int(file.size()), &width, &height, nullptr, BytesPerPixel), stbi_image_free);
    if (!decoded || std::size_t(width) * height != pixelCount) throw std::invalid_argument("The picture is damaged.");
    std::vector pixels(decoded.get(), decoded.get() + pixelCount * BytesPerPixel);
    return std::make_shared<Texture>(width, height, std::move(pixels), options);
}

}  // namespace corvane
