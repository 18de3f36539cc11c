/*
 * One thread fills two bounded queues, and the takers empty them by time and wake it when there is
 * room. The mutex guards the queues and the progress, and is released while a frame is decoded, so
 * a taker does not wait for the codec. An exception ends the thread and leaves its text in the
 * progress.
 */
#include "platform/video/video_decoder.h"

#include "platform/audio/resampler.h"
#include "platform/audio/track_reader.h"
#include "platform/video/frame_converter.h"

namespace corvane {
namespace {

// Pictures wait uncompressed: six of 1920 by 1080 at four bytes a pixel take about 50 MB.
constexpr std::size_t PicturesAhead = 6;
// Of some 20 ms each.
constexpr std::size_t SoundsAhead = 50;

// A track that starts over at its end.
struct EndlessTrack {
    // Both tracks are given the video's length as passLength, so they start each pass together
    // even if the sound is shorter: the third pass of a 10 s video starts at 20 s in both. A track
    // that yields nothing right after a rewind ends in an error, not in an endless loop.
    const AVFrame& Next(Seconds passLength) {
        const AVFrame* frame = Reader.Next();
        if (!frame) {
            Reader.Rewind();
            PassStart += passLength;
            frame = Reader.Next();
        }
        if (!frame) throw MediaError("The track is empty");
        return *frame;
    }

    TrackReader Reader;
    Seconds PassStart{0};
};

// Sound beyond the last picture would put every further pass out of step.
void Truncate(Sound& sound, Seconds length) {
    if (length >= sound.Length()) return;
    // A piece that begins after the end has a negative length left and becomes empty. Multiplying
    // by the channels last keeps the cut between whole samples of all channels.
    sound.Samples.resize(static_cast<std::size_t>(std::max(length.count(), 0.0) * Sound::SampleRate) * sound.Channels);
}

}  // namespace

VideoDecoder::VideoDecoder(Request request)
    : thread([this, request = std::move(request)](std::stop_token stop) {
          try {
              Decode(stop, request);
          } catch (const std::exception& error) {
              const std::scoped_lock lock(mutex);
              progress.Error = error.what();
          }
      }) {}

void VideoDecoder::Decode(std::stop_token stop, const Request& request) {
    // Each track has a reader of its own, so it does not matter how the file interleaves them.
    EndlessTrack video{{request.File, AVMEDIA_TYPE_VIDEO}};
    EndlessTrack audio{{request.File, AVMEDIA_TYPE_AUDIO}};
    const bool hasSound = request.SoundChannels > 0 && audio.Reader.HasTrack();
    const Seconds duration = video.Reader.Duration();
    if (duration <= Seconds(0)) throw MediaError("The video has no length");
    FrameConverter converter;
    Resampler resampler;

    const auto needsSound = [&] { return hasSound && sounds.size() < SoundsAhead; };
    std::unique_lock lock(mutex);
    while (hasRoom.wait(lock, stop, [&] { return needsSound() || pictures.size() < PicturesAhead; })) {
        // The wait also returns true if there is room at the moment of the stop, so the loop
        // condition alone would not end the thread.
        if (stop.stop_requested()) return;
        // Sound goes first: with sound, the first picture is decoded only once the sound queue is
        // full, about 50 * 20 ms = 1 s ahead.
        const bool isSoundNext = needsSound();
        lock.unlock();
        if (isSoundNext) {
            const AVFrame& frame = audio.Next(duration);
            const Seconds time = audio.Reader.TimeOf(frame);
            Sound sound{.Channels = request.SoundChannels};
            resampler.Append(frame, sound);
            Truncate(sound, duration - time);
            lock.lock();
            sounds.push_back({audio.PassStart + std::min(time, duration), std::move(sound)});
        } else {
            const AVFrame& frame = video.Next(duration);
            VideoFrame picture = converter.FromDecoded(frame, request.MaxLines);
            lock.lock();
            // The first picture counts as due at zero whatever its own time says, so that it can
            // be shown before playing starts. The duration, still unset, marks it as the first,
            // and is set under the same lock that queues it.
            const Seconds time = progress.Duration ? video.PassStart + video.Reader.TimeOf(frame) : Seconds(0);
            pictures.push_back({time, std::move(picture)});
            progress.Duration = duration;
        }
    }
}

VideoDecoder::Progress VideoDecoder::CurrentProgress() const {
    const std::scoped_lock lock(mutex);
    return progress;
}

std::optional<VideoFrame> VideoDecoder::TakePicture(Seconds time) {
    const std::scoped_lock lock(mutex);
    std::optional<VideoFrame> newest;
    // With pictures at 0, 0.04 and 0.08 s, a call for 0.05 removes two and returns the second.
    for (; !pictures.empty() && pictures.front().Time <= time; pictures.pop_front()) {
        newest = std::move(pictures.front().Value);
    }
    if (newest) hasRoom.notify_one();
    return newest;
}

std::optional<Sound> VideoDecoder::TakeSound(Seconds from, Seconds until) {
    const std::scoped_lock lock(mutex);
    while (!sounds.empty() && sounds.front().Time < until) {
        Timed<Sound> next = std::move(sounds.front());
        sounds.pop_front();
        hasRoom.notify_one();
        // A piece from 1.00 to 1.02 s is skipped for a `from` of 1.03, but returned whole for
        // 1.01.
        if (next.Time + next.Value.Length() > from) return std::move(next.Value);
    }
    return std::nullopt;
}

}  // namespace corvane
