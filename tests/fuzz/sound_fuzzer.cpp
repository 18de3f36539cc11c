// The sounds that bundles hand to the decoder: refused with a MediaError, or decoded into at most the longest clip
// that is allowed.
#include "engine/log/engine_log.h"
#include "fuzz/fuzzer.h"
#include "platform/audio/ffmpeg.h"
#include "platform/audio/media_error.h"
#include "platform/audio/sound.h"

namespace corvane {

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
    return {};
}

void Fuzz(std::span<const std::uint8_t> input) {
    EngineLog::SetConsoleOutput(false);
    Ffmpeg::Silence();
    const std::string_view bytes(reinterpret_cast<const char*>(input.data()), input.size());
    try {
        Sound::Measure(bytes);
    } catch (const MediaError&) {
    }
    try {
        const Sound sound = Sound::Decode(bytes, 2, [] { return false; });
        if (sound.Length() > Sound::MaxClipLength) throw std::logic_error("The sound is longer than a clip may be");
    } catch (const MediaError&) {
    }
}

}  // namespace corvane
