// Saves generated pictures and sound as a video.
#pragma once

#include "sample/audio/wav.h"
#include "sample/imaging/image.h"

namespace corvane::sample {

// `picture` is given the share of the time that has passed, and returns opaque images of one even size. The sound has
// one channel, and may be empty.
void WriteMp4(const std::filesystem::path& file, int seconds, const std::function<Image(float)>& picture,
              const Track& sound = {});

}  // namespace corvane::sample
