/*
 * Both directions pass through a buffer from AllocateRgba and one scaler context. FromDecoded
 * scales into the buffer and then copies its rows out tightly packed, while ToEncodable copies
 * packed rows in and scales from there. Convert changes the context, so one converter must not be
 * used by two threads at once.
 */
#include "platform/video/frame_converter.h"

namespace corvane {
namespace {

// The scaler works in blocks, and touches memory beyond the end of a row. FFmpeg's own buffers allow for that.
Ffmpeg::FramePtr AllocateRgba(int width, int height) {
    Ffmpeg::FramePtr frame(av_frame_alloc());
    frame->format = AV_PIX_FMT_RGBA;
    frame->width = width;
    frame->height = height;
    Ffmpeg::Check(av_frame_get_buffer(frame.get(), 0));
    return frame;
}

}  // namespace

VideoFrame FrameConverter::FromDecoded(const AVFrame& decoded, int maxLines) {
    // A picture of 1920 by 1080 with maxLines 720 gets 720 lines and 1920 * 720 / 1080 = 1280
    // columns. A smaller one keeps its size.
    VideoFrame picture{.Height = std::min({decoded.height, maxLines, Texture::MaxSize})};
    picture.Width =
        std::clamp<std::int64_t>(av_rescale(decoded.width, picture.Height, decoded.height), 1, Texture::MaxSize);
    const auto rgba = AllocateRgba(picture.Width, picture.Height);
    Convert(decoded, *rgba);

    const int rowSize = picture.Width * Texture::BytesPerPixel;
    picture.Pixels.resize(static_cast<std::size_t>(rowSize) * picture.Height);
    // FFmpeg may pad its rows, so linesize can exceed rowSize and one block copy would shift every
    // row after the first.
    av_image_copy_plane(picture.Pixels.data(), rowSize, rgba->data[0], rgba->linesize[0], rowSize, picture.Height);
    return picture;
}

void FrameConverter::ToEncodable(const Texture& picture, AVFrame& target) {
    const auto rgba = AllocateRgba(picture.Width(), picture.Height());
    const int rowSize = picture.Width() * Texture::BytesPerPixel;
    av_image_copy_plane(rgba->data[0], rgba->linesize[0], picture.Pixels().data(), rowSize, rowSize, picture.Height());
    Convert(*rgba, target);
}

void FrameConverter::Convert(const AVFrame& source, AVFrame& target) {
    // The same context comes back while sizes and formats stay the same; otherwise the old one is
    // freed and replaced.
    context =
        sws_getCachedContext(context, source.width, source.height, AVPixelFormat(source.format), target.width,
                             target.height, AVPixelFormat(target.format), SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!context) throw MediaError("The picture's format is not supported");
    // The colour space is not among the arguments that the context is looked up by, so it is set
    // for every picture. 1 << 16 is 1.0 in fixed point, which leaves contrast and saturation as
    // they are.
    sws_setColorspaceDetails(context, sws_getCoefficients(source.colorspace), source.color_range == AVCOL_RANGE_JPEG,
                             sws_getCoefficients(target.colorspace), 0, 0, 1 << 16, 1 << 16);
    Ffmpeg::Check(sws_scale(context, source.data, source.linesize, 0, source.height, target.data, target.linesize));
}

}  // namespace corvane
