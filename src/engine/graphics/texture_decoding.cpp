// Pictures come from outside, and a small file can unpack to any size. The PNG decoder is therefore compiled here, for
// that format only and with an allocator that refuses more than the picture at hand can need. JPEG files go to a
// decoder that checks what it reads.
#include <fmt/format.h>

#include <climits>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/graphics/jpeg_reader.h"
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

std::size_t CheckedPixelCount(int width, int height) {
    const std::size_t pixelCount = std::size_t(width) * std::size_t(height);
    if (pixelCount > MaxSide * MaxSide) {
        throw std::invalid_argument(
            fmt::format("The picture has {0} x {1} pixels, which is more than {2} x {2}.", width, height, MaxSide));
    }
    return pixelCount;
}

// The decoder copies each IDAT chunk onto the end of the data so far, and for an empty first one that is a copy to a
// null pointer. Encoders write no empty chunk of data, and the file is walked chunk by chunk, as the decoder walks it.
bool HasEmptyFirstData(std::span<const std::uint8_t> file) {
    constexpr std::size_t SignatureSize = 8, FrameSize = 12;
    for (std::size_t at = SignatureSize; at + 8 <= file.size();) {
        const std::size_t length = std::size_t(file[at]) << 24 | std::size_t(file[at + 1]) << 16 |
                                   std::size_t(file[at + 2]) << 8 | file[at + 3];
        const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
        if (type == "IDAT") return length == 0;
        if (type == "IEND") return false;
        at += FrameSize + length;
    }
    return false;
}

}  // namespace

std::shared_ptr<Texture> Texture::Decode(std::span<const std::uint8_t> file, TextureOptions options) {
    if (JpegReader::IsJpeg(file)) {
        JpegReader reader(file);
        CheckedPixelCount(reader.Width(), reader.Height());
        return std::make_shared<Texture>(reader.Width(), reader.Height(), reader.ReadPixels(), options);
    }

    largestAllocation = RoomForTables + 2 * file.size();
    int width = 0, height = 0;
    if (file.size() > INT_MAX || !stbi_info_from_memory(file.data(), int(file.size()), &width, &height, nullptr)) {
        throw std::invalid_argument("The picture is neither a PNG nor a JPEG file.");
    }
    const std::size_t pixelCount = CheckedPixelCount(width, height);
    if (HasEmptyFirstData(file)) throw std::invalid_argument("The picture is damaged.");
    largestAllocation += MostBytesPerPixel * pixelCount;
    const std::unique_ptr<std::uint8_t, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(file.data(), int(file.size()), &width, &height, nullptr, BytesPerPixel), stbi_image_free);
    if (!decoded || std::size_t(width) * height != pixelCount) throw std::invalid_argument("The picture is damaged.");
    std::vector pixels(decoded.get(), decoded.get() + pixelCount * BytesPerPixel);
    return std::make_shared<Texture>(width, height, std::move(pixels), options);
}

}  // namespace corvane
