/*
 * Turns a panorama into the levels and irradiance of a reflection map. Prefilter limits the
 * values, resamples them onto an octahedral square and halves that repeatedly. Blurred then draws
 * on the halvings for the rougher levels, IrradianceOf sums one of them, and Encode packs the
 * levels into bytes. The constructor only checks data that is already prepared.
 */
#include "engine/graphics/cubemap.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <glm/glm.hpp>
#include <numbers>
#include <stdexcept>

namespace corvane {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float MaxRadiance = 250;

void CheckSize(int size) {
    // From 32 up, the sixth level is still one texel wide and Prefilter has a third halving to
    // read.
    if (size < 32 || size > 2048 || !std::has_single_bit(unsigned(size))) {
        throw std::invalid_argument("The size of a reflection map must be a power of two from 32 to 2048.");
    }
}

// Mirrors a point of the square between the inner diamond (the upper half of the sphere) and the corners.
glm::vec2 Fold(glm::vec2 p) {
    // Folding twice gives the point back: (0.75, 0.5) becomes (0.5, 0.25) and the reverse. The
    // sign is copied even from a zero, so points on an axis still move.
    return {std::copysign(1 - std::abs(p.y), p.x), std::copysign(1 - std::abs(p.x), p.y)};
}

// The point of the octahedron for a place on the square from 0 to 1.
glm::vec3 Unfold(glm::vec2 place) {
    const glm::vec2 p = place * 2.f - 1.f;
    const float height = 1 - std::abs(p.x) - std::abs(p.y);
    const glm::vec2 across = height < 0 ? Fold(p) : p;
    return {across.x, height, across.y};
}

// The inverse of Unfold. The direction may have any length but zero, as the division puts it on
// the octahedron.
glm::vec2 PlaceOf(glm::vec3 direction) {
    const glm::vec3 p = direction / (std::abs(direction.x) + std::abs(direction.y) + std::abs(direction.z));
    return (p.y < 0 ? Fold({p.x, p.z}) : glm::vec2(p.x, p.z)) * 0.5f + 0.5f;
}

struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<glm::vec3> Texels;

    // A square whose texels are the function's values at their centres.
    static Picture Square(int size, const auto& radianceAt) {
        Picture square{size, size};
        square.Texels.reserve(std::size_t(size) * size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) square.Texels.push_back(radianceAt((glm::vec2(x, y) + 0.5f) / float(size)));
        }
        return square;
    }

    glm::vec3 At(int x, int y) const {
        return Texels[std::size_t(std::clamp(y, 0, Height - 1)) * Width + std::clamp(x, 0, Width - 1)];
    }

    glm::vec3 Sample(glm::vec2 place) const {
        // Texel centres lie at halves. In a width of 4, the place 0.5 becomes 1.5, an even mix of
        // texels 1 and 2. Near an edge this can be negative, hence floor rather than a plain cast.
        const glm::vec2 p = place * glm::vec2(Width, Height) - 0.5f;
        const glm::ivec2 i(glm::floor(p));
        const glm::vec2 t = p - glm::vec2(i);
        return glm::mix(glm::mix(At(i.x, i.y), At(i.x + 1, i.y), t.x),
                        glm::mix(At(i.x, i.y + 1), At(i.x + 1, i.y + 1), t.x), t.y);
    }
};

Picture FromPanorama(const Picture& panorama, int size) {
    return Picture::Square(size, [&](glm::vec2 place) {
        glm::vec3 sum{};
        // Four points within the texel, in eighths of its width, no two in the same row or column.
        for (const glm::vec2 offset : {glm::vec2(-1, -3), glm::vec2(3, -1), glm::vec2(1, 3), glm::vec2(-3, 1)}) {
            const glm::vec3 d = glm::normalize(Unfold(place + offset / (8.f * size)));
            // Rounding can push d.y just past 1, where acos would give NaN.
            sum +=
                panorama.Sample({0.5f + std::atan2(d.x, d.z) / (2 * Pi), std::acos(std::clamp(d.y, -1.f, 1.f)) / Pi});
        }
        return sum / 4.f;
    });
}

// Gathers the GGX lobe around every direction. Each sample reads the halving whose texels are as large as the part
// of the lobe it stands for, which keeps small bright lights from turning into speckles.
Picture Blurred(const std::vector<Picture>& halvings, int size, float roughness) {
    struct Sample {
        glm::vec3 Direction;
        const Picture* Source;
    };
    // Small squares can afford more samples: 22 for a side of 256, but 512 for a side of 16.
    const int count = std::clamp(1'500'000 / (size * size), 8, 512);
    const float alpha2 = std::pow(roughness, 4.f);
    const float texelAngle = 4 * Pi / float(halvings[0].Texels.size());
    const float finest = std::log2(float(halvings[0].Width) / float(size));
    std::vector<Sample> samples;
    for (int i = 0; i < count; ++i) {
        const float u = (i + 0.5f) / count;
        // Picks the half vector's angle by the GGX distribution, with the viewer assumed to look
        // along the normal. The light's direction is at twice that angle, so its cosine is 2 *
        // cos2 - 1. At roughness 1 this is 1 - 2u, and the half of the samples below the horizon
        // is dropped.
        const float cos2 = (1 - u) / (1 + (alpha2 - 1) * u);
        const float height = 2 * cos2 - 1;
        if (height <= 0) continue;
        const float density = alpha2 / (4 * Pi * std::pow(cos2 * (alpha2 - 1) + 1, 2.f));
        // A halving makes texels four times as large, hence half the logarithm. A sample that
        // stands for 16 texels gives 2 + 0.5, cut to index 2 below. The level is never finer than
        // the result's own texels.
        const float level = std::max(0.5f * std::log2(1 / (count * density * texelAngle)) + 0.5f, finest);
        // Turning by the golden angle spreads the samples evenly around the lobe.
        const float turn = i * Pi * (3 - std::sqrt(5.f));
        const float radius = std::sqrt(std::max(1 - height * height, 0.f));
        samples.push_back({{radius * std::cos(turn), radius * std::sin(turn), height},
                           &halvings[std::size_t(std::min(level, halvings.size() - 1.f))]});
    }
    return Picture::Square(size, [&](glm::vec2 place) {
        const glm::vec3 n = glm::normalize(Unfold(place));
        // Another axis is needed near the poles, where the cross product with Y would vanish.
        const glm::vec3 side = std::abs(n.y) < 0.9999f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        const glm::vec3 tangent = glm::normalize(glm::cross(side, n));
        const glm::mat3 frame(tangent, glm::cross(n, tangent), n);
        glm::vec4 sum{};
        for (const auto& [direction, source] : samples) {
            sum += glm::vec4(source->Sample(PlaceOf(frame * direction)), 1) * direction.z;
        }
        return glm::vec3(sum) / sum.w;
    });
}

// Spherical harmonics of the first three bands, convolved with the cosine.
std::array<glm::vec3, 9> IrradianceOf(const Picture& square) {
    // Each scale joins the term's normalisation with its band's cosine factor of 1, 2/3 or 1/4: 3
    // * 2/3 = 2 for x, 15 / 4 for xy.
    constexpr std::array<float, 9> Scales{1, 2, 2, 2, 15 / 4.f, 15 / 4.f, 15 / 4.f, 5 / 16.f, 15 / 16.f};
    std::array<glm::vec3, 9> sums{};
    float total = 0;
    for (int row = 0; row < square.Height; ++row) {
        for (int column = 0; column < square.Width; ++column) {
            const glm::vec3 point = Unfold((glm::vec2(column, row) + 0.5f) / float(square.Width));
            // Texels far from the sphere's centre cover less of it: on a flat face the solid angle
            // falls with the cube of the distance.
            const float angle = std::pow(glm::length(point), -3.f);
            const glm::vec3 d = glm::normalize(point);
            const std::array<float, 9> terms{
                1, d.x, d.y, d.z, d.x * d.y, d.y * d.z, d.x * d.z, 3 * d.y * d.y - 1, d.x * d.x - d.z * d.z};
            for (std::size_t i = 0; i < 9; ++i) sums[i] += square.At(column, row) * (terms[i] * Scales[i] * angle);
            total += angle;
        }
    }
    for (glm::vec3& sum : sums) sum /= total;
    return sums;
}

std::vector<std::uint8_t> Encode(const Picture& square) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(square.Texels.size() * 4);
    for (const glm::vec3& radiance : square.Texels) {
        // A radiance of 2 gives sqrt(0.5), stored as 180. The root leaves more steps for dark
        // values.
        const glm::vec4 stored(glm::sqrt(radiance / (radiance + 2.f)), 1);
        for (int channel = 0; channel < 4; ++channel) bytes.push_back(std::uint8_t(std::lround(stored[channel] * 255)));
    }
    return bytes;
}

}  // namespace

Cubemap::Cubemap(CubemapData newData) : data(std::move(newData)) {
    CheckSize(data.Size);
    bool sound = data.Levels.size() == CubemapData::LevelCount;
    for (std::size_t level = 0; sound && level < data.Levels.size(); ++level) {
        const std::size_t side = data.Size >> level;
        sound = data.Levels[level].size() == side * side * 4;
    }
    if (!sound) throw std::invalid_argument("The levels of a reflection map do not match its size.");
}

CubemapData Cubemap::Prefilter(int width, int height, std::span<const float> rgb, int size) {
    CheckSize(size);
    if (width < 1 || height < 1 || rgb.size() != std::size_t(width) * height * 3) {
        throw std::invalid_argument("The values of a panorama do not match its size.");
    }
    Picture panorama{width, height};
    // The comparison is false for NaN, which becomes 0 like negative values; infinity becomes 250.
    const auto sane = [](float value) { return value > 0 ? std::min(value, MaxRadiance) : 0; };
    for (std::size_t i = 0; i < rgb.size(); i += 3) {
        panorama.Texels.emplace_back(sane(rgb[i]), sane(rgb[i + 1]), sane(rgb[i + 2]));
    }

    std::vector<Picture> halvings{FromPanorama(panorama, size)};
    while (halvings.back().Width > 8) {
        // Taken anew in each round, since push_back may move the pictures. Each new texel's centre
        // is the corner shared by four larger ones, so Sample returns their plain average.
        const Picture& larger = halvings.back();
        halvings.push_back(Picture::Square(larger.Width / 2, [&](glm::vec2 place) { return larger.Sample(place); }));
    }

    // A quarter of the width is enough for irradiance, which varies slowly.
    CubemapData result{size, {Encode(halvings[0])}, IrradianceOf(halvings[2])};
    for (int level = 1; level < CubemapData::LevelCount; ++level) {
        const float share = level / (CubemapData::LevelCount - 1.f);
        result.Levels.push_back(Encode(Blurred(halvings, size >> level, share * share)));
    }
    return result;
}

}  // namespace corvane
