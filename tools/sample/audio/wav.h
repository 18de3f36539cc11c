// Generated sound, and its file.
#pragma once

#include <filesystem>
#include <vector>

namespace corvane::sample {

struct Track {
    int SampleRate = 24000;
    int Channels = 1;
    // Interleaved, from -1 to 1.
    std::vector<float> Samples;
};

// With sixteen bits a sample. Creates the folders on the way.
void WriteWav(const std::filesystem::path& file, const Track& track);

}  // namespace corvane::sample
