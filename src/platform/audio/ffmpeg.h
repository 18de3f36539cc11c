// FFmpeg's headers, with owners for its objects. Only the audio and video bindings include this.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <initializer_list>
#include <memory>
#include <stop_token>
#include <string>

#include "platform/audio/media_error.h"

namespace corvane::Ffmpeg {

template <auto Free>
struct Deleter {
    void operator()(auto* object) const { Free(&object); }
};

using CodecPtr = std::unique_ptr<AVCodecContext, Deleter<avcodec_free_context>>;
using FramePtr = std::unique_ptr<AVFrame, Deleter<av_frame_free>>;
using PacketPtr = std::unique_ptr<AVPacket, Deleter<av_packet_free>>;

// Passes a result on, or throws it as a MediaError if it is negative.
int Check(int result);

// FFmpeg would write to standard error by itself. Whatever matters comes back as a result.
void Silence();

// A file's header can declare tables of any length, which FFmpeg would set aside before it reads them. Bounds every
// single allocation to what one picture of the largest size that a decoder accepts can need.
void BoundAllocations();

// Makes FFmpeg's blocking calls give up once a stop is requested. The token must outlive those calls.
AVIOInterruptCB InterruptOn(std::stop_token& stop);

class Options final {
public:
    Options(std::initializer_list<std::pair<const char*, const char*>> entries);
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    ~Options() { av_dict_free(&dictionary); }

    AVDictionary** Address() { return &dictionary; }

private:
    AVDictionary* dictionary = nullptr;
};

}  // namespace corvane::Ffmpeg
