// The surroundings that the paint reflects: a graded dome with soft boxes in it.
#pragma once

#include <string>

#include "sample/imaging/image.h"

namespace corvane::sample {

// A flat lamp that faces the vehicle. Angles are degrees, azimuth 0 being ahead; the size is that at unit distance.
struct SoftBox {
    float Azimuth, Elevation;
    vec2 HalfSize;
    vec3 Radiance;
    float Softness = 0.04f;
};

struct Sky {
    std::string Id;
    vec3 Zenith, Horizon, GroundRim, Ground;
    float HorizonSoftness;
    std::vector<SoftBox> Lamps;

    // `blur` widens every edge, as a rough surface does.
    vec3 Radiance(vec3 direction, float blur = 0) const;
    Image Equirectangular(int width) const;
};

const std::vector<Sky>& Skies();

}  // namespace corvane::sample
