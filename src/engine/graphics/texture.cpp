/*
 * Holds a picture's bytes row by row, four to a pixel, and packs them into a PNG file on request.
 * Constructors and setters share ByteCount as the gate for sizes, and Offset leads from a place to
 * its first byte. SetPixel and SetSize call MarkChanged, which SetPixels reaches through SetSize.
 */
#include "engine/graphics/texture.h"

#include <fmt/format.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace corvane {
namespace {

// A picture of 2 x 3 pixels gives 24 bytes, and the largest one allowed 16384 * 16384 * 4, or 1
// GiB.
std::size_t ByteCount(int width, int height) {
    if (std::min(width, height) < 1 || std::max(width, height) > Texture::MaxSize) {
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels.", width, height));
    }
    return std::size_t(width) * height * Texture::BytesPerPixel;
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> pixels, TextureOptions options) : options(options) {
    SetPixels(width, height, std::move(pixels));
}

Texture::Texture(int width, int height, Rgba8 fill, TextureOptions options)
    : width(width), height(height), options(options), pixels(ByteCount(width, height)) {
    // The vector starts out as zeros, which already is transparent black.
    if (fill == Rgba8{}) return;
    for (std::size_t at = 0; at < pixels.size(); at += BytesPerPixel) std::memcpy(&pixels[at], &fill, BytesPerPixel);
}

// Leaves the pixels empty, so Pixel and SetPixel throw std::out_of_range until SetPixels has
// supplied some.
Texture::Texture(int width, int height, TextureOptions options) : options(options) {
    SetSize(width, height);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(1, 1, Rgba8{255, 255, 255, 255});
    return white;
}

Rgba8 Texture::Pixel(int x, int y) const {
    const std::uint8_t* pixel = &pixels.at(Offset(x, y));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int x, int y, Rgba8 pixel) {
    std::memcpy(&pixels.at(Offset(x, y)), &pixel, BytesPerPixel);
    MarkChanged();
}

void Texture::SetPixels(int newWidth, int newHeight, std::vector<std::uint8_t> newPixels) {
    // Checked before a member changes, so that a refused call keeps the old picture.
    if (newPixels.size() != ByteCount(newWidth, newHeight)) {
        throw std::invalid_argument(
            fmt::format("{} bytes are not a texture of {} x {} pixels.", newPixels.size(), newWidth, newHeight));
    }
    SetSize(newWidth, newHeight);
    pixels = std::move(newPixels);
}

std::vector<std::uint8_t> Texture::EncodePng() const {
    std::vector<std::uint8_t> file;
    const auto append = [](void* context, void* data, int size) {
        auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
        bytes.insert(bytes.end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
    };
    // The encoder may hand over the file in several pieces, which append joins in order. The
    // stride of 0 stands for rows without gaps.
    if (pixels.empty() || !stbi_write_png_to_func(append, &file, width, height, BytesPerPixel, pixels.data(), 0)) {
        throw std::runtime_error("The texture could not be encoded.");
    }
    return file;
}

void Texture::SetSize(int newWidth, int newHeight) {
    // Called for its check alone.
    ByteCount(newWidth, newHeight);
    width = newWidth;
    height = newHeight;
    MarkChanged();
}

std::size_t Texture::Offset(int x, int y) const {
    // In a picture 4 wide and 3 high, (9, 1) becomes (3, 1), which starts at byte (1 * 4 + 3) * 4
    // = 28.
    return (std::size_t(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1)) * BytesPerPixel;
}

}  // namespace corvane
