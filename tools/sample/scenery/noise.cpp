/*
 * Hashes the integer cell to a repeatable number, and layers smoothly interpolated copies of that
 * for clouds; nothing is stored between calls.
 */
#include "sample/scenery/noise.h"

#include <cstdint>

namespace corvane::sample {

float CellNoise(vec2 at) {
    const glm::ivec2 cell = floor(at);
    // Unsigned arithmetic wraps by definition, so negative cells hash alike everywhere.
    uint32_t bits = uint32_t(cell.x) * 0x9E3779B1u + uint32_t(cell.y) * 0x85EBCA77u + 1;
    for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 15) * 0x2C1B3C6Du;
    // The top 24 bits fit a float exactly, so the result never rounds up to 1.
    return float(bits >> 8) / float(1 << 24);
}

float CloudNoise(vec2 at, int octaves) {
    float sum = 0, weights = 0;
    for (float weight = 1; octaves > 0; --octaves, weight /= 2, at = 2.03f * at + 17.3f) {
        const vec2 cell = floor(at), t = smoothstep(vec2(0), vec2(1), at - cell);
        const auto row = [&](float y) {
            return glm::mix(CellNoise(cell + vec2(0, y)), CellNoise(cell + vec2(1, y)), t.x);
        };
        sum += weight * glm::mix(row(0), row(1), t.y);
        weights += weight;
    }
    return sum / weights;
}

}  // namespace corvane::sample
