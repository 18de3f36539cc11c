// Judging what a device shows by its pixels.
#pragma once

#include <functional>

#include "end_to_end/harness/running_app.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/texture.h"

namespace corvane {

using PixelTest = std::function<bool(Rgba8)>;

// Strong colours, as of a car's paint, which neither the studio nor the simulated room has.
bool IsBlue(Rgba8 pixel);
bool IsRed(Rgba8 pixel);
bool IsGreen(Rgba8 pixel);

struct Patch {
    // Of all pixels, from 0 to 1.
    float Share = 0;
    // From (0, 0) at the top left to (1, 1).
    Vector2 Center{0};
};

Patch PatchOf(const Texture& picture, const PixelTest& belongs);
// The share of the pixels that are plainly not the same.
float Difference(const Texture& one, const Texture& other);

// What the wearer of a headset sees now.
std::shared_ptr<Texture> ViewOf(RunningApp& headset);
// The camera of the control application's viewer in this process, found also while it is inactive (as it is while the
// skies are run through for their thumbnails, or a headset streams), when Camera::Main() is null.
Camera& ViewerCamera();
// What the viewer of the control application in this process shows now: while its camera is inactive, the picture that
// it drew last.
std::shared_ptr<Texture> ViewerPicture();

}  // namespace corvane
