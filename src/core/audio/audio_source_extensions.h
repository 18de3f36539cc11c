// Routes sounds into the application's mixer. Content cannot refer to the mixer, so its sources are routed by path.
#pragma once

#include <string_view>

#include "core/audio/audio_constants.h"

namespace corvane {

class AudioSource;

namespace AudioSourceExtensions {
// Leaves the source as it is, with a line in the log, unless exactly one group of the registered mixer matches.
void SetGlobalAudioMixerGroup(AudioSource& source, std::string_view groupPath);
}  // namespace AudioSourceExtensions

}  // namespace corvane
