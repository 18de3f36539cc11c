// Sounds and videos made by the ffmpeg program, and the means to judge what comes out of the players.
#pragma once

#include <filesystem>
#include <string>

#include "engine/graphics/texture.h"
#include "platform/audio/audio_output.h"

namespace corvane {

inline constexpr double ToneAmplitude = 0.4;

// The same in both channels. The extension picks the format. A file that is there is replaced, not overwritten.
std::filesystem::path WriteTone(const std::filesystem::path& file, int frequency, double seconds = 1);
// 64 x 48 pixels: one second of red with a tone of 500 Hz, then one of blue with 1000 Hz.
std::filesystem::path WriteRedThenBlueVideo(const std::filesystem::path& file);

// What a shell command prints, on both streams.
std::string OutputOf(const std::string& command);

// The amplitude of one frequency in one channel, where 1 is full scale.
double LevelOf(const Sound& sound, int frequency, int channel = 0);
// "red", "blue", "black" or "other", by the pixel in the middle.
std::string ColorOf(const Texture& picture);

}  // namespace corvane
