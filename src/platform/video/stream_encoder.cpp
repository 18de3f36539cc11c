/*
 * The constructor sets up the container on the viewer's connection, then the encoder, then a track
 * described by the encoder, and writes the header. After that, SetPicture converts a picture into
 * the one frame that is used throughout, and Send encodes that frame under a number. An unchanged
 * picture can thus be sent again without another conversion.
 */
#include "platform/video/stream_encoder.h"

namespace corvane {
namespace {

using Ffmpeg::Check;

// H.264 opens user data with sixteen bytes that say whose it is.
constexpr std::string_view MetadataTag = "CORVANE-METADATA";

}  // namespace

StreamEncoder::StreamEncoder(AVIOContext& connection, const VideoStreamSettings& settings) {
    AVFormatContext* created = nullptr;
    const char* format = settings.Protocol == StreamProtocol::Rtmp ? "flv" : "mpegts";
    Check(avformat_alloc_output_context2(&created, nullptr, format, nullptr));
    container.reset(created);
    container->pb = &connection;
    // Hands each packet on at once, where it would otherwise wait for a buffer to fill.
    container->flush_packets = 1;
    if (!settings.Name.empty()) av_dict_set(&container->metadata, "title", settings.Name.c_str(), 0);

    // Needs the container, whose format decides on a flag of the encoder, and must precede the
    // track, which copies the encoder's parameters.
    OpenEncoder(settings);
    track = avformat_new_stream(container.get(), nullptr);
    track->time_base = encoder->time_base;
    track->avg_frame_rate = encoder->framerate;
    Check(avcodec_parameters_from_context(track->codecpar, encoder.get()));
    Check(avformat_write_header(container.get(), Ffmpeg::Options{{"flvflags", "no_duration_filesize"}}.Address()));
}

void StreamEncoder::OpenEncoder(const VideoStreamSettings& settings) {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_H264);
    if (!codec) Check(AVERROR_ENCODER_NOT_FOUND);
    encoder.reset(avcodec_alloc_context3(codec));
    frame->width = encoder->width = settings.Width;
    frame->height = encoder->height = settings.Height;
    frame->format = encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    frame->colorspace = encoder->colorspace = AVCOL_SPC_BT709;
    encoder->time_base = {1, settings.FrameRate};
    encoder->framerate = {settings.FrameRate, 1};
    // At most two seconds between key frames: 60 frames at 30 a second.
    encoder->gop_size = 2 * settings.FrameRate;
    encoder->thread_count = 1;
    // Such formats carry the codec's parameters in their header, not in the stream. The flag
    // counts only if set before the encoder is opened.
    if (container->oformat->flags & AVFMT_GLOBALHEADER) encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    Ffmpeg::Options options{{"preset", "ultrafast"}, {"tune", "zerolatency"}, {"crf", "20"}, {"udu_sei", "1"}};
    Check(avcodec_open2(encoder.get(), codec, options.Address()));
    Check(av_frame_get_buffer(frame.get(), 0));
}

void StreamEncoder::SetPicture(const Texture& picture) {
    // The encoder may still hold a reference to the frame's buffer; in that case the frame gets
    // another one to write to.
    Check(av_frame_make_writable(frame.get()));
    converter.ToEncodable(picture, *frame);
}

void StreamEncoder::Send(std::int64_t frameNumber, std::string_view metadata) {
    frame->pts = frameNumber;
    Attach(metadata);
    Check(avcodec_send_frame(encoder.get(), frame.get()));
    while (avcodec_receive_packet(encoder.get(), packet.get()) == 0) {
        // Writing the header may have changed the track's time base. In the 1/90000 s of MPEG-TS,
        // frame 45 at 30 frames a second becomes 45 * 3000 = 135000.
        av_packet_rescale_ts(packet.get(), encoder->time_base, track->time_base);
        Check(av_write_frame(container.get(), packet.get()));
    }
}

void StreamEncoder::Attach(std::string_view metadata) {
    // The frame is used again, so the last metadata would otherwise go out with this picture too.
    av_frame_remove_side_data(frame.get(), AV_FRAME_DATA_SEI_UNREGISTERED);
    if (metadata.empty()) return;
    const std::string text = std::string(MetadataTag).append(metadata);
    if (auto* attachment = av_frame_new_side_data(frame.get(), AV_FRAME_DATA_SEI_UNREGISTERED, text.size())) {
        std::ranges::copy(text, attachment->data);
    }
}

}  // namespace corvane
