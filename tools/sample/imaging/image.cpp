/*
 * Creates, samples and shrinks pictures held as linear colours multiplied by alpha, and encodes
 * them as PNG or HDR. Both encoders collect their output in a string through AppendToString, and
 * WriteFile puts it on disk.
 */
#include "sample/imaging/image.h"

#include <stb_image_write.h>

#include <fstream>
#include <glm/gtc/color_space.hpp>

namespace corvane::sample {
namespace {

void AppendToString(void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
}

}  // namespace

Image Image::Paint(int width, int height, const std::function<vec4(vec2)>& colour) {
    Image image{width, height};
    image.Pixels.reserve(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.Pixels.push_back(colour((vec2(x, y) + 0.5f) / vec2(width, height)));
    return image;
}

vec4 Image::Sample(vec2 uv) const {
    // The upper limit keeps the right and lower neighbours inside: for a width of 4, x stays below
    // 3 and x + 1 reaches 3 at most. Needs at least 2 by 2 pixels.
    const vec2 at = clamp(uv * vec2(Width, Height) - 0.5f, vec2(0), vec2(Width, Height) - 1.001f);
    const int x = int(at.x), y = int(at.y);
    const vec2 t = fract(at);
    return mix(mix(At(x, y), At(x + 1, y), t.x), mix(At(x, y + 1), At(x + 1, y + 1), t.x), t.y);
}

Image Image::Shrunk(int factor) const {
    // A remainder is dropped: 10 pixels by a factor of 3 give 3, and the tenth goes unread.
    Image small{Width / factor, Height / factor};
    small.Pixels.resize(size_t(small.Width) * small.Height, vec4(0));
    for (int y = 0; y < small.Height * factor; ++y)
        for (int x = 0; x < small.Width * factor; ++x)
            small.At(x / factor, y / factor) += At(x, y) / float(factor * factor);
    return small;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    stream << bytes;
    // Closing flushes, so that a late write error shows in the test below, as does a failed
    // opening.
    stream.close();
    if (!stream) throw std::runtime_error("Cannot write " + file.string());
}

void WritePng(const std::filesystem::path& file, const Image& image) {
    std::vector<glm::u8vec4> pixels;
    for (const vec4 pixel : image.Pixels) {
        // PNG keeps colours unmultiplied by alpha; the floor avoids dividing by zero where a pixel
        // is clear.
        const vec3 colour = convertLinearToSRGB(vec3(pixel) / std::max(pixel.a, 1e-4f));
        pixels.emplace_back(clamp(vec4(colour, pixel.a), 0.f, 1.f) * 255.f + 0.5f);
    }
    std::string bytes;
    if (!stbi_write_png_to_func(AppendToString, &bytes, image.Width, image.Height, 4, pixels.data(), 0))
        throw std::runtime_error("Cannot encode " + file.string());
    WriteFile(file, bytes);
}

void WriteHdr(const std::filesystem::path& file, const Image& image) {
    std::string bytes;
    // The format is linear, so the colours go in unconverted.
    if (!stbi_write_hdr_to_func(AppendToString, &bytes, image.Width, image.Height, 4, &image.Pixels[0].x))
        throw std::runtime_error("Cannot encode " + file.string());
    WriteFile(file, bytes);
}

}  // namespace corvane::sample
