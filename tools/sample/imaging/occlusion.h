// Bakes the shadows of an evenly bright sky, since the applications draw none of their own.
#pragma once

#include "sample/imaging/image.h"
#include "sample/vehicle/design.h"
#include "sample/vehicle/model.h"

namespace corvane::sample {

// Darkens the model's vertices, adds the part "Shadow" under it and returns that part's texture.
Image BakeOcclusion(Model& model, const Stance& chassis);

}  // namespace corvane::sample
