#include "sample/imaging/skies.h"

namespace corvane::sample {
namespace {

float Coverage(const SoftBox& lamp, vec3 direction, float blur) {
    const vec2 round = OnCircle(glm::radians(lamp.Azimuth)), tilt = OnCircle(glm::radians(lamp.Elevation));
    const vec3 centre{round.y * tilt.x, tilt.y, round.x * tilt.x}, right{round.x, 0, -round.y};
    const float facing = dot(direction, centre);
    if (facing < 0.05f) return 0;
    const vec2 at = vec2(dot(direction, right), dot(direction, cross(centre, right))) / facing;
    const float edge = lamp.Softness + blur;
    const auto span = [edge](float x, float half) { return Ease(-edge, edge, x + half) - Ease(-edge, edge, x - half); };
    const float hotSpot = 1 - 0.45f * std::min(dot(at / (lamp.HalfSize + edge), at / (lamp.HalfSize + edge)), 1.f);
    return span(at.x, lamp.HalfSize.x) * span(at.y, lamp.HalfSize.y) * hotSpot;
}

std::vector<SoftBox> CeilingStrips() {
    std::vector<SoftBox> strips;
    for (const float side : {90.f, -90.f})
        for (const float elevation : {16.f, 38.f, 60.f, 80.f})
            strips.push_back({side, elevation, {1.7, 0.028}, vec3(13, 14, 16), 0.012f});
    strips.push_back({0, 22, {0.6, 0.12}, vec3(2.2, 3.4, 6), 0.1f});
    strips.push_back({180, 22, {0.6, 0.12}, vec3(5, 3.4, 2.4), 0.1f});
    return strips;
}

}  // namespace

vec3 Sky::Radiance(vec3 direction, float blur) const {
    const float height = direction.y, edge = HorizonSoftness + 0.7f * blur;
    const vec3 above = mix(Zenith, Horizon, std::pow(1 - std::clamp(height, 0.2f * std::min(blur, 1.f), 1.f), 3.f));
    const vec3 below = mix(GroundRim, Ground, Ease(0.1f, -0.6f, height));
    vec3 radiance = mix(below, above, Ease(-edge, edge, height));
    for (const SoftBox& lamp : Lamps) radiance += lamp.Radiance * Coverage(lamp, direction, blur);
    return radiance;
}

Image Sky::Equirectangular(int width) const {
    return Image::Paint(width, width / 2, [this](vec2 uv) {
        const vec2 round = OnCircle((uv.x - 0.5f) * 2 * Pi), tilt = OnCircle((0.5f - uv.y) * Pi);
        return vec4(Radiance({round.y * tilt.x, tilt.y, round.x * tilt.x}), 1);
    });
}

const std::vector<Sky>& Skies() {
    static const std::vector<Sky> All{
        {"studio",
         vec3(0.16),
         vec3(0.85, 0.87, 0.92),
         vec3(0.07),
         vec3(0.3),
         0.02f,
         {{0, 90, {0.42, 0.95}, vec3(6), 0.08f},
          {90, 27, {1.5, 0.13}, vec3(7, 6.9, 6.6)},
          {-90, 27, {1.5, 0.13}, vec3(6.6, 6.8, 7)},
          {0, 24, {0.5, 0.12}, vec3(3.5), 0.1f},
          {180, 24, {0.5, 0.12}, vec3(3.5), 0.1f}}},
        {"sunset",
         vec3(0.25, 0.45, 1),
         vec3(2.3, 1.45, 0.95),
         vec3(0.06, 0.045, 0.05),
         vec3(0.2, 0.16, 0.14),
         0.012f,
         {{55, 10, {0.04, 0.04}, vec3(90, 52, 20)},
          {55, 12, {0.7, 0.14}, vec3(5, 2.2, 0.7), 0.22f},
          {-110, 35, {1, 0.12}, vec3(2.4, 1.7, 1.8), 0.2f},
          {160, 62, {0.8, 0.15}, vec3(2.2, 1.9, 1.9), 0.25f}}},
        {"gallery", vec3(0.1, 0.11, 0.14), vec3(0.3, 0.36, 0.48), vec3(0.04), vec3(0.2, 0.21, 0.24), 0.03f,
         CeilingStrips()},
    };
    return All;
}

}  // namespace corvane::sample
