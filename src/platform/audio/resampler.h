// Converts decoded audio frames of any format to the one that Sound has.
#pragma once

#include "platform/audio/ffmpeg.h"
#include "platform/audio/sound.h"

namespace corvane {

class Resampler final {
public:
    // Every call of one resampler must ask for the same number of channels.
    void Append(const AVFrame& frame, Sound& target);

private:
    std::unique_ptr<SwrContext, Ffmpeg::Deleter<swr_free>> context{swr_alloc()};
    Ffmpeg::FramePtr input{av_frame_alloc()};
    Ffmpeg::FramePtr output{av_frame_alloc()};
};

}  // namespace corvane
