// The order of every colour list: greys from dark to light, then seven families of hue, each from dark to bright.
#pragma once

#include "engine/math/color.h"

namespace corvane::HSVColorComparer {

// Negative, zero or positive. Opacity and saturation play no part.
int Compare(const Color& a, const Color& b);

float GetLuminance(const Color& color);
// Very dark colours count as grey too.
bool IsGrayscale(const Color& color, float luminance);
// From 0 (red) to 6 (purple), for a hue from 0 to 1.
int GetColorBucket(float hue);

}  // namespace corvane::HSVColorComparer
