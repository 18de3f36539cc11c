/*
 * Assembles a complete sixteen-bit WAV file in memory, a 44-byte header followed by the samples,
 * then writes it in one go and throws if that fails.
 */
#include "sample/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace corvane::sample {

void WriteWav(const std::filesystem::path& file, const Track& track) {
    std::string bytes;
    const auto number = [&](std::size_t value, int size) {
        // Lowest byte first, as WAV requires. Negative samples come out right because only their
        // low two bytes are kept: -1 becomes FF FF.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    };
    const std::size_t dataSize = 2 * track.Samples.size();
    const int frameSize = 2 * track.Channels;

    bytes += "RIFF";
    number(36 + dataSize, 4);
    bytes += "WAVEfmt ";
    number(16, 4);  // The size of this chunk.
    number(1, 2);   // Plain samples.
    number(track.Channels, 2);
    number(track.SampleRate, 4);
    number(track.SampleRate * frameSize, 4);
    number(frameSize, 2);
    number(16, 2);
    bytes += "data";
    number(dataSize, 4);
    for (const float sample : track.Samples) number(std::lround(std::clamp(sample, -1.f, 1.f) * 32767), 2);

    create_directories(file.parent_path());
    // Flushing first brings late write errors, such as a full disk, into the test.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush)) {
        throw std::runtime_error("Cannot write " + file.string());
    }
}

}  // namespace corvane::sample
