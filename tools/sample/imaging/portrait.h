// Draws a model without a graphics card, for the picker's icons and the thumbnails of the skies.
#pragma once

#include "sample/imaging/skies.h"
#include "sample/vehicle/model.h"

namespace corvane::sample {

struct Portrait {
    int Width, Height;
    vec3 Eye, Target;
    float FrameWidth;  // In metres, at the target.
    vec3 Paint;
    const Sky& Surroundings;
    const Image* Shadow = nullptr;
};

// The background is left transparent.
Image Draw(const Model& model, const Portrait& portrait);

}  // namespace corvane::sample
