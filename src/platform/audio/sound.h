// Decoded sound, and the decoding of a clip's bytes.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/time/seconds.h"

namespace corvane {

struct Sound {
    static constexpr int SampleRate = 48000;
    // Bounds the memory that one clip can claim.
    static constexpr Seconds MaxClipLength{20 * 60};

    // One for a sound that has a place in the scene, else two.
    int Channels = 2;
    // Interleaved.
    std::vector<std::int16_t> Samples;

    Seconds Length() const { return Seconds(static_cast<double>(Samples.size()) / Channels / SampleRate); }

    // Reads little more than the header. Both throw MediaError.
    static Seconds Measure(std::string_view encoded);
    // Slow: for a worker. It returns what it has when `isAbandoned` says so.
    static Sound Decode(std::string_view encoded, int channels, const std::function<bool()>& isAbandoned);
};

}  // namespace corvane
