/*
 * Paints polylines over a plain background, one pen after another. `Coverage` lists the pixels
 * near each segment; `DrawStrokes` first merges repeats in an ink buffer that all pens share, then
 * blends each pixel once.
 */
#include "sample/imaging/strokes.h"

namespace corvane::sample {
namespace {

// How much of each pixel near it a stroke covers. Segments overlap at their joints, so a pixel may come twice.
std::vector<std::pair<size_t, float>> Coverage(const Pen& pen, const Image& image) {
    std::vector<std::pair<size_t, float>> pixels;
    for (size_t i = 0; i + 1 < pen.Line.size(); ++i) {
        const std::span segment(&pen.Line[i], 2);
        const glm::ivec2 low = max(min(segment[0], segment[1]) - pen.Radius - 1.f, vec2(0));
        const glm::ivec2 high = min(max(segment[0], segment[1]) + pen.Radius + 2.f, vec2(image.Width, image.Height));
        for (int y = low.y; y < high.y; ++y) {
            for (int x = low.x; x < high.x; ++x) {
                // Falls from 1 to 0 over one pixel, and passes a half where the centre lies
                // exactly `Radius` from the line.
                const float cover = pen.Radius + 0.5f - DistanceToPath(segment, vec2(x, y) + 0.5f);
                if (cover > 0) pixels.emplace_back(size_t(y) * image.Width + x, std::min(cover, 1.f));
            }
        }
    }
    return pixels;
}

}  // namespace

Image DrawStrokes(int width, int height, vec4 background, const std::vector<Pen>& strokes) {
    Image image{width, height, std::vector(size_t(width) * height, background)};
    std::vector<float> ink(image.Pixels.size());
    for (const Pen& pen : strokes) {
        const auto pixels = Coverage(pen, image);
        for (const auto& [index, cover] : pixels) ink[index] = std::max(ink[index], cover);
        for (const auto& [index, cover] : pixels) {
            image.Pixels[index] = Over(vec4(pen.Colour, 1) * ink[index], image.Pixels[index]);
            // A pixel that comes again now blends with no ink, and the buffer is clear for the
            // next pen.
            ink[index] = 0;
        }
    }
    return image;
}

// The path needs at least one point. Of 11 points, a share of 0.25 keeps 1 + lround(2.5) = 4.
Path Beginning(const Path& path, float share) {
    return {path.begin(), path.begin() + 1 + std::lround(std::clamp(share, 0.f, 1.f) * float(path.size() - 1))};
}

}  // namespace corvane::sample
