// Encodes pictures into one viewer's connection, with no delay beyond the frame itself. Throws MediaError.
#pragma once

#include "platform/video/frame_converter.h"
#include "platform/video/video_stream_server.h"

namespace corvane {

class StreamEncoder final {
public:
    // The connection must outlive the encoder.
    StreamEncoder(AVIOContext& connection, const VideoStreamSettings& settings);

    void SetPicture(const Texture& picture);
    // Sends the picture as the frame of that number. Numbers must rise, and may leave gaps.
    void Send(std::int64_t frameNumber, std::string_view metadata);

private:
    static void FreeContainer(AVFormatContext** container) { avformat_free_context(*container); }

    void OpenEncoder(const VideoStreamSettings& settings);
    void Attach(std::string_view metadata);

    std::unique_ptr<AVFormatContext, Ffmpeg::Deleter<FreeContainer>> container;
    AVStream* track = nullptr;
    Ffmpeg::CodecPtr encoder;
    Ffmpeg::FramePtr frame{av_frame_alloc()};
    Ffmpeg::PacketPtr packet{av_packet_alloc()};
    FrameConverter converter;
};

}  // namespace corvane
