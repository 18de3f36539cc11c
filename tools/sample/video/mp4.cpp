/*
 * Encodes generated pictures, and sound if there is some, into an MP4 file through FFmpeg.
 * WriteMp4 opens the file, sets up an Encoder for each stream, writes the header, sends the whole
 * sound and then makes, converts and sends one picture at a time. The encoders share the file's
 * context and must exist before the header is written; a null frame ends each of them before the
 * trailer. A negative result passed to Check throws, and the owning pointers then release what
 * they hold.
 */
#include "sample/video/mp4.h"

#include <array>
#include <glm/gtc/color_space.hpp>
#include <memory>
#include <optional>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace corvane::sample {
namespace {

constexpr int FrameRate = 24;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(int result) {
    if (result < 0) throw std::runtime_error("Cannot encode a video: error " + std::to_string(result));
}

Owned<AVFrame> NewFrame() {
    return {av_frame_alloc(), [](AVFrame* frame) { av_frame_free(&frame); }};
}

// One stream of a file. Both codecs are FFmpeg's own, so every build of it has them.
class Encoder {
public:
    // Settings must be in place before avcodec_open2. The stream's parameters are copied after it,
    // because opening creates the codec header that MP4 stores apart from the packets.
    Encoder(AVFormatContext& file, AVCodecID id, const std::function<void(AVCodecContext&)>& configure)
        : file(file),
          stream(*avformat_new_stream(&file, nullptr)),
          codec(avcodec_alloc_context3(avcodec_find_encoder(id)), [](auto* old) { avcodec_free_context(&old); }) {
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
        configure(*codec);
        Check(avcodec_open2(codec.get(), nullptr, nullptr));
        Check(avcodec_parameters_from_context(stream.codecpar, codec.get()));
        stream.time_base = codec->time_base;
    }

    int FrameSize() const { return codec->frame_size; }

    // Null ends the stream.
    void Send(const AVFrame* frame) {
        Check(avcodec_send_frame(codec.get(), frame));
        const Owned<AVPacket> packet{av_packet_alloc(), [](AVPacket* old) { av_packet_free(&old); }};
        // One frame may yield no packet or several, so this drains what is ready.
        while (avcodec_receive_packet(codec.get(), packet.get()) == 0) {
            // Writing the header may change the stream's time base. If it became 1/12288 s,
            // picture 3, counted in units of 1/24 s, would get the time 1536.
            av_packet_rescale_ts(packet.get(), codec->time_base, stream.time_base);
            packet->stream_index = stream.index;
            Check(av_interleaved_write_frame(&file, packet.get()));
        }
    }

private:
    AVFormatContext& file;
    AVStream& stream;
    Owned<AVCodecContext> codec;
};

// Clips values above 1 and looks up their sRGB bytes, which spares a power function per channel.
// For example, 0.5 gives index 4095 and byte 187. Alpha takes the same path, which turns an opaque
// 1 into 255.
std::vector<uint8_t> ToSrgbBytes(const Image& image) {
    constexpr int Steps = 8191;
    static const auto Table = [] {
        std::array<uint8_t, Steps + 1> table{};
        // The factor 255.4 truncates to 255 at full brightness, so the result fits the byte.
        for (int i = 0; i <= Steps; ++i) table[i] = uint8_t(255.4f * convertLinearToSRGB(vec3(float(i) / Steps)).r);
        return table;
    }();
    std::vector<uint8_t> bytes(4 * image.Pixels.size());
    const float* channel = &image.Pixels[0].r;
    for (uint8_t& byte : bytes) byte = Table[int(std::min(*channel++, 1.f) * Steps)];
    return bytes;
}

void SendPicture(Encoder& encoder, SwsContext& converter, const Image& image, int index) {
    const auto frame = NewFrame();
    frame->format = AV_PIX_FMT_YUV420P;
    frame->width = image.Width;
    frame->height = image.Height;
    frame->pts = index;
    // With AV_CODEC_FLAG_QSCALE set on the codec, this holds the quantiser at 3, so the bit rate
    // varies with the content instead.
    frame->quality = 3 * FF_QP2LAMBDA;
    Check(av_frame_get_buffer(frame.get(), 0));
    const auto bytes = ToSrgbBytes(image);
    const uint8_t* const planes[4] = {bytes.data()};
    const int strides[4] = {4 * image.Width};
    sws_scale(&converter, planes, strides, 0, image.Height, frame->data, frame->linesize);
    encoder.Send(frame.get());
}

void SendSound(Encoder& encoder, const Track& sound) {
    // Takes whole frames only: with a frame size of 1024, 2500 samples give two frames, and the
    // last 452 are left out.
    for (size_t start = 0; start + encoder.FrameSize() <= sound.Samples.size(); start += encoder.FrameSize()) {
        const auto frame = NewFrame();
        frame->format = AV_SAMPLE_FMT_FLTP;
        frame->nb_samples = encoder.FrameSize();
        frame->pts = int64_t(start);
        av_channel_layout_default(&frame->ch_layout, 1);
        Check(av_frame_get_buffer(frame.get(), 0));
        std::copy_n(&sound.Samples[start], frame->nb_samples, reinterpret_cast<float*>(frame->data[0]));
        encoder.Send(frame.get());
    }
    encoder.Send(nullptr);
}

Owned<AVFormatContext> Create(const std::filesystem::path& path) {
    create_directories(path.parent_path());
    AVFormatContext* context = nullptr;
    Check(avformat_alloc_output_context2(&context, nullptr, "mp4", nullptr));
    Owned<AVFormatContext> file{context, [](AVFormatContext* old) {
                                    avio_closep(&old->pb);
                                    avformat_free_context(old);
                                }};
    file->flags |= AVFMT_FLAG_BITEXACT;
    file->max_interleave_delta = 0;  // The sound is sent whole, and waits for its pictures.
    // The prefix keeps a colon in the path from being read as the end of a protocol name.
    Check(avio_open(&file->pb, ("file:" + path.string()).c_str(), AVIO_FLAG_WRITE));
    return file;
}

}  // namespace

void WriteMp4(const std::filesystem::path& path, int seconds, const std::function<Image(float)>& picture,
              const Track& sound) {
    av_log_set_level(AV_LOG_ERROR);
    const auto file = Create(path);
    // Made early to learn the size, which the codec and the converter need. The loop below calls
    // picture(0) again.
    const Image first = picture(0);
    Encoder video(*file, AV_CODEC_ID_MPEG4, [&](AVCodecContext& codec) {
        codec.width = first.Width;
        codec.height = first.Height;
        codec.pix_fmt = AV_PIX_FMT_YUV420P;
        codec.time_base = {1, FrameRate};
        codec.gop_size = 2 * FrameRate;
        codec.flags |= AV_CODEC_FLAG_QSCALE;
    });
    std::optional<Encoder> audio;
    if (!sound.Samples.empty()) {
        audio.emplace(*file, AV_CODEC_ID_AAC, [&](AVCodecContext& codec) {
            codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
            codec.sample_rate = sound.SampleRate;
            codec.time_base = {1, sound.SampleRate};
            codec.bit_rate = 48000;
            av_channel_layout_default(&codec.ch_layout, 1);
        });
    }
    Check(avformat_write_header(file.get(), nullptr));
    if (audio) SendSound(*audio, sound);

    const Owned<SwsContext> converter{
        sws_getContext(first.Width, first.Height, AV_PIX_FMT_RGBA, first.Width, first.Height, AV_PIX_FMT_YUV420P,
                       SWS_BILINEAR | SWS_BITEXACT, nullptr, nullptr, nullptr),
        sws_freeContext};
    const int count = seconds * FrameRate;
    // The share stops short of 1: ten seconds make 240 pictures, the last at 239/240.
    for (int index = 0; index < count; ++index)
        SendPicture(video, *converter, picture(float(index) / float(count)), index);
    video.Send(nullptr);
    Check(av_write_trailer(file.get()));
}

}  // namespace corvane::sample
