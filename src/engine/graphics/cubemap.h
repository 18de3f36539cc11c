// The light that arrives from every direction, prepared for reflections of every roughness.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

#include "engine/graphics/graphics_resource.h"

namespace corvane {

// The directions are folded onto one square (an octahedron with Y at the centre), which is read several times faster
// than six faces where there is no graphics card.
struct CubemapData {
    static constexpr int LevelCount = 6;

    // The side of the first level: a power of two from 32 to 2048.
    int Size = 0;
    // RGBA8 squares, each half as wide as the one before. Level i serves the roughness (i / 5)^2, and a channel of
    // radiance c holds sqrt(c / (c + 2)).
    std::vector<std::vector<std::uint8_t>> Levels;
    // What a white matte surface with the normal (x, y, z) gives back, as the factors of
    // 1, x, y, z, xy, yz, xz, 3y^2 - 1 and x^2 - z^2.
    std::array<glm::vec3, 9> Irradiance{};
};

class Cubemap final : public GraphicsResource {
public:
    // Throws std::invalid_argument when the levels do not match the size.
    explicit Cubemap(CubemapData data);

    // Prepares an equirectangular picture of linear RGB values whose top row looks up and whose middle column looks
    // along +Z. This takes a while, so the packer does it.
    static CubemapData Prefilter(int width, int height, std::span<const float> rgb, int size = 512);

    const CubemapData& Data() const { return data; }

private:
    CubemapData data;
};

}  // namespace corvane
