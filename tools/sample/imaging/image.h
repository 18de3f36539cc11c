// A picture in linear light, and its files.
#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "sample/geometry/maths.h"

namespace corvane::sample {

struct Image {
    int Width = 0, Height = 0;
    std::vector<vec4> Pixels;  // Top row first; colours are multiplied by their alpha.

    // `colour` is given the pixel's centre, from (0, 0) at the top left to (1, 1).
    static Image Paint(int width, int height, const std::function<vec4(vec2)>& colour);

    vec4& At(int x, int y) { return Pixels[size_t(y) * Width + x]; }
    const vec4& At(int x, int y) const { return Pixels[size_t(y) * Width + x]; }
    vec4 Sample(vec2 uv) const;
    Image Shrunk(int factor) const;
};

inline vec4 Over(vec4 top, vec4 bottom) {
    return top + (1 - top.a) * bottom;
}

// These create the folder and throw if the file cannot be written.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
void WritePng(const std::filesystem::path& file, const Image& image);
void WriteHdr(const std::filesystem::path& file, const Image& image);

}  // namespace corvane::sample
