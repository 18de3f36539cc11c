// Scales pictures and converts them between the codecs' formats and ours.
#pragma once

#include "engine/graphics/texture.h"
#include "platform/audio/ffmpeg.h"
#include "platform/video/video_frame.h"

namespace corvane {

class FrameConverter final {
public:
    FrameConverter() = default;
    FrameConverter(const FrameConverter&) = delete;
    FrameConverter& operator=(const FrameConverter&) = delete;
    ~FrameConverter() { sws_freeContext(context); }

    // A picture with more than maxLines is scaled down to that many.
    VideoFrame FromDecoded(const AVFrame& decoded, int maxLines);
    // Fills a frame that has its size, its format and its buffers.
    void ToEncodable(const Texture& picture, AVFrame& target);

private:
    void Convert(const AVFrame& source, AVFrame& target);

    SwsContext* context = nullptr;
};

}  // namespace corvane
