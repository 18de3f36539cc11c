/*
 * Computes the light that arrives from a direction as a vertical gradient plus a sum over lamps.
 * `Radiance` blends sky and ground at the horizon, then asks `Coverage` how far each lamp fills
 * that direction. `Equirectangular` samples it over the whole sphere to make a picture, and
 * `Skies` holds the presets.
 */
#include "sample/imaging/skies.h"

namespace corvane::sample {
namespace {

float Coverage(const SoftBox& lamp, vec3 direction, float blur) {
    const vec2 round = OnCircle(glm::radians(lamp.Azimuth)), tilt = OnCircle(glm::radians(lamp.Elevation));
    const vec3 centre{round.y * tilt.x, tilt.y, round.x * tilt.x}, right{round.x, 0, -round.y};
    const float facing = dot(direction, centre);
    // The projection onto the lamp's plane divides by this, so directions behind the lamp or
    // nearly parallel to its plane are dropped first.
    if (facing < 0.05f) return 0;
    const vec2 at = vec2(dot(direction, right), dot(direction, cross(centre, right))) / facing;
    const float edge = lamp.Softness + blur;
    // A ramp less the same ramp shifted by the lamp's size. When the ramps are wider than the lamp
    // they overlap, so blur dims a thin strip as well as widening it.
    const auto span = [edge](float x, float half) { return Ease(-edge, edge, x + half) - Ease(-edge, edge, x - half); };
    const float hotSpot = 1 - 0.45f * std::min(dot(at / (lamp.HalfSize + edge), at / (lamp.HalfSize + edge)), 1.f);
    return span(at.x, lamp.HalfSize.x) * span(at.y, lamp.HalfSize.y) * hotSpot;
}

std::vector<SoftBox> CeilingStrips() {
    std::vector<SoftBox> strips;
    for (const float side : {90.f, -90.f})
        for (const float elevation : {9.f, 24.f, 58.f, 80.f})
            strips.push_back({side, elevation, {1.7, 0.017}, vec3(11, 12, 14), 0.008f});
    strips.push_back({0, 46, {0.7, 0.1}, vec3(2.2, 3.4, 6), 0.04f});
    strips.push_back({180, 46, {0.7, 0.1}, vec3(5, 3.4, 2.4), 0.04f});
    return strips;
}

}  // namespace

vec3 Sky::Radiance(vec3 direction, float blur) const {
    const float height = direction.y, edge = HorizonSoftness + 0.7f * blur;
    // Blur raises the lowest height that counts, which tames the rim: at height 0 the share of
    // `Horizon` is 1 when sharp, but 0.8 cubed, or 0.51, at a blur of 1.
    const vec3 above = mix(Zenith, Horizon, std::pow(1 - std::clamp(height, 0.2f * std::min(blur, 1.f), 1.f), 3.f));
    const vec3 below = mix(GroundRim, Ground, Ease(0.1f, -0.6f, height));
    vec3 radiance = mix(below, above, Ease(-edge, edge, height));
    for (const SoftBox& lamp : Lamps) radiance += lamp.Radiance * Coverage(lamp, direction, blur);
    return radiance;
}

Image Sky::Equirectangular(int width) const {
    return Image::Paint(width, width / 2, [this](vec2 uv) {
        // The same mapping as for a lamp's centre in `Coverage`, so straight ahead is the middle
        // of the picture, and a lamp at azimuth 90 and elevation 9 appears at u 0.75, v 0.45.
        const vec2 round = OnCircle((uv.x - 0.5f) * 2 * Pi), tilt = OnCircle((0.5f - uv.y) * Pi);
        return vec4(Radiance({round.y * tilt.x, tilt.y, round.x * tilt.x}), 1);
    });
}

const std::vector<Sky>& Skies() {
    // Side windows mirror the sky between 15 and 35 degrees of elevation, where a large lamp would turn them milky.
    static const std::vector<Sky> All{
        {"studio",
         vec3(0.08),
         vec3(0.7, 0.72, 0.76),
         vec3(0.01),
         vec3(0.17),
         0.012f,
         {{0, 90, {0.26, 0.8}, vec3(5.6), 0.03f},
          {90, 9, {1.7, 0.045}, vec3(4.6, 4.5, 4.3), 0.012f},
          {-90, 9, {1.7, 0.045}, vec3(4.3, 4.4, 4.6), 0.012f},
          {90, 58, {1.2, 0.04}, vec3(5), 0.015f},
          {-90, 58, {1.2, 0.04}, vec3(5), 0.015f},
          {90, 36, {1.1, 0.02}, vec3(5), 0.01f},
          {-90, 36, {1.1, 0.02}, vec3(5), 0.01f},
          {0, 40, {0.7, 0.09}, vec3(5), 0.02f},
          {180, 40, {0.7, 0.09}, vec3(5), 0.02f}}},
        {"sunset",
         vec3(0.2, 0.36, 0.8),
         vec3(1.9, 1.2, 0.8),
         vec3(0.02, 0.016, 0.02),
         vec3(0.11, 0.09, 0.08),
         0.008f,
         {{55, 10, {0.04, 0.04}, vec3(70, 40, 15)},
          {55, 12, {0.7, 0.1}, vec3(3.2, 1.3, 0.4), 0.18f},
          {-110, 24, {1, 0.05}, vec3(2.4, 1.6, 1.6), 0.08f},
          {160, 66, {0.8, 0.1}, vec3(2.6, 2.2, 2.2), 0.12f}}},
        {"gallery", vec3(0.06, 0.07, 0.09), vec3(0.2, 0.25, 0.35), vec3(0.015), vec3(0.1, 0.11, 0.13), 0.02f,
         CeilingStrips()},
    };
    return All;
}

}  // namespace corvane::sample
