/*
 * Measures and decodes a clip's bytes: a TrackReader yields frames, and a Resampler appends each
 * to one growing Sound.
 */
#include "platform/audio/sound.h"

#include "platform/audio/resampler.h"
#include "platform/audio/track_reader.h"

namespace corvane {

Seconds Sound::Measure(std::string_view encoded) {
    const TrackReader reader(TrackReader::Bytes{encoded}, AVMEDIA_TYPE_AUDIO);
    if (!reader.HasTrack()) throw MediaError("The file holds no sound");
    return reader.Duration();
}

Sound Sound::Decode(std::string_view encoded, int channels, const std::function<bool()>& isAbandoned) {
    TrackReader reader(TrackReader::Bytes{encoded}, AVMEDIA_TYPE_AUDIO);
    Resampler resampler;
    Sound sound{.Channels = channels};
    // Asked before each frame, so an abandoned decoding ends within about one frame's work.
    while (const AVFrame* frame = isAbandoned() ? nullptr : reader.Next()) {
        resampler.Append(*frame, sound);
        // Checked as the sound grows, so the limit does not depend on the length that the header
        // declares.
        if (sound.Length() > MaxClipLength) throw MediaError("The sound is too long");
    }
    return sound;
}

}  // namespace corvane
