#include "platform/audio/resampler.h"

#include "platform/audio/media_error.h"

namespace corvane {
namespace {

// A frame lasts a fraction of a second. A few samples at a made-up low rate would be stretched into minutes of sound,
// all of it in one piece of memory, and a made-up high rate makes the converter build filters of that size.
constexpr Seconds MaxFrameLength{10};
constexpr int MinSampleRate = 4000;
constexpr int MaxSampleRate = 768000;

}  // namespace

void Resampler::Append(const AVFrame& frame, Sound& target) {
    if (frame.sample_rate < MinSampleRate || frame.sample_rate > MaxSampleRate ||
        Seconds(double(frame.nb_samples) / frame.sample_rate) > MaxFrameLength) {
        throw MediaError("The sound has a sample rate of " + std::to_string(frame.sample_rate) + " Hz");
    }
    av_frame_unref(input.get());
    Ffmpeg::Check(av_frame_ref(input.get(), &frame));
    // A plain WAV file says how many channels it has, but not which.
    if (input->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&input->ch_layout, frame.ch_layout.nb_channels);
    }

    av_frame_unref(output.get());
    output->format = AV_SAMPLE_FMT_S16;
    output->sample_rate = Sound::SampleRate;
    av_channel_layout_default(&output->ch_layout, target.Channels);
    Ffmpeg::Check(swr_convert_frame(context.get(), output.get(), input.get()));

    const auto* samples = reinterpret_cast<const std::int16_t*>(output->data[0]);
    target.Samples.insert(target.Samples.end(), samples, samples + output->nb_samples * target.Channels);
}

}  // namespace corvane
