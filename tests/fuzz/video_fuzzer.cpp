// A file of the Videos folder, as the player's decoder reads it: decoding either ends with an error or yields pictures
// and sounds, and the decoder always stops when it is dropped.
#include <chrono>
#include <thread>

#include "engine/io/atomic_file.h"
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"
#include "platform/audio/ffmpeg.h"
#include "platform/video/video_decoder.h"

namespace corvane {

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    return {};
}

void Fuzz(std::span<const std::uint8_t> input) {
    using namespace std::chrono_literals;
    EngineLog::SetConsoleOutput(false);
    Ffmpeg::Silence();
    const auto file = ScratchFolder() / "film.mp4";
    WriteFileAtomically(file, {reinterpret_cast<const char*>(input.data()), input.size()});
    VideoDecoder decoder({.File = file, .MaxLines = 48, .SoundChannels = 2});
    // Looping, the decoder has no end of its own: a few pictures show that it gets on.
    const auto giveUp = std::chrono::steady_clock::now() + 1s;
    for (int pictures = 0; pictures < 4 && std::chrono::steady_clock::now() < giveUp;) {
        if (decoder.CurrentProgress().Error) return;
        if (decoder.TakePicture(Seconds(1e6))) ++pictures;
        decoder.TakeSound(Seconds(0), Seconds(1e6));
        std::this_thread::sleep_for(1ms);
    }
}

}  // namespace corvane
