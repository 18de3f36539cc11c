// A picture with eight bits for each of red, green, blue and alpha. Row 0, and v = 0, is the top.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/graphics_resource.h"

namespace corvane {

enum class TextureWrap { Repeat, Clamp, Mirror };
CORVANE_ENUM_NAMES(TextureWrap, Repeat, Clamp, Mirror)

struct TextureOptions {
    TextureWrap Wrap = TextureWrap::Repeat;
    // Turn these off for a picture that changes every frame.
    bool MipMaps = true;
};

struct Rgba8 {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    bool operator==(const Rgba8&) const = default;
};

class Texture : public GraphicsResource {
public:
    static constexpr int MaxSize = 16384;
    static constexpr int BytesPerPixel = 4;

    // Throws std::invalid_argument for a size outside 1..MaxSize or pixels that do not match it.
    Texture(int width, int height, std::vector<std::uint8_t> pixels, TextureOptions options = {});
    Texture(int width, int height, Rgba8 fill, TextureOptions options = {});

    // From a PNG or JPEG file's bytes; throws std::invalid_argument for anything else.
    static std::shared_ptr<Texture> Decode(std::span<const std::uint8_t> file, TextureOptions options = {});
    // One opaque white pixel, shared by all.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return width; }
    int Height() const { return height; }
    const TextureOptions& Options() const { return options; }
    // Empty for a RenderTexture, whose pixels stay with the renderer.
    std::span<const std::uint8_t> Pixels() const { return pixels; }

    // A place outside the picture stands for the nearest one inside.
    Rgba8 Pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba8 pixel);
    void SetPixels(int width, int height, std::vector<std::uint8_t> pixels);

    std::vector<std::uint8_t> EncodePng() const;

protected:
    Texture(int width, int height, TextureOptions options);

    void SetSize(int width, int height);

private:
    std::size_t Offset(int x, int y) const;

    int width = 0;
    int height = 0;
    TextureOptions options;
    std::vector<std::uint8_t> pixels;
};

}  // namespace corvane
