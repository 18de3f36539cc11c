/*
 * Opens a container from one of three sources, picks the best track of the wanted type and decodes
 * it on demand. The constructors differ only in their input and options, and share Open. The
 * decoder is made at the first Next, so a reader that only measures does without one. Next then
 * alternates between taking frames from the decoder and feeding it packets. For bytes in memory,
 * FFmpeg reads through ReadMemory and SeekMemory, which share memoryPosition.
 */
#include "platform/audio/track_reader.h"

#include <span>

namespace corvane {
namespace {

using Ffmpeg::Check;

// Formats that hold their own data. A playlist could name any other file or address.
constexpr const char* Containers = "aac,aiff,avi,flac,matroska,mov,mp3,ogg,wav";
constexpr const char* SilenceTimeoutMicroseconds = "10000000";
constexpr int MemoryBufferSize = 16 * 1024;
constexpr std::int64_t MaxPixels = 8192 * 4320;

}  // namespace

TrackReader::TrackReader(Bytes bytes, AVMediaType type) : memory(bytes.Data) {
    auto* buffer = static_cast<std::uint8_t*>(av_malloc(MemoryBufferSize));
    // The callbacks get this reader's address, so it must stay where it is for as long as the
    // container is open.
    memoryInput.reset(avio_alloc_context(buffer, MemoryBufferSize, 0, this, ReadMemory, nullptr, SeekMemory));
    Open("", {{"format_whitelist", Containers}, {"protocol_whitelist", "none"}}, type);
}

TrackReader::TrackReader(const std::filesystem::path& file, AVMediaType type) {
    // The prefix keeps a file name that contains a colon from being taken for one that starts with
    // a protocol.
    Open("file:" + file.string(), {{"format_whitelist", Containers}, {"protocol_whitelist", "file"}}, type);
}

TrackReader::TrackReader(const RtmpUrl& url, AVMediaType type, std::stop_token stop)
    : stop(std::move(stop)), isLive(true) {
    Open(url.Text,
         {{"format_whitelist", "flv"},
          {"protocol_whitelist", "rtmp,tcp"},
          {"rtmp_live", "live"},
          {"rw_timeout", SilenceTimeoutMicroseconds},
          // Whatever is spent on studying the stream is delay.
          {"probesize", "32"},
          {"fpsprobesize", "0"}},
         type);
}

void TrackReader::Open(const std::string& url, Ffmpeg::Options options, AVMediaType type) {
    Ffmpeg::Silence();
    Ffmpeg::BoundAllocations();
    AVFormatContext* opened = avformat_alloc_context();
    // Null for a file or a stream, which FFmpeg then opens by its URL. An input set here is not
    // closed with the container, so memoryInput still owns it.
    opened->pb = memoryInput.get();
    // Points at the member, not at a local, because reads long after Open still ask it.
    opened->interrupt_callback = Ffmpeg::InterruptOn(stop);
    // On failure this frees the context itself, so the container takes ownership only afterwards.
    Check(avformat_open_input(&opened, url.c_str(), nullptr, options.Address()));
    container.reset(opened);
    Check(avformat_find_stream_info(opened, nullptr));

    // Negative if there is no such track. Then no stream matches, all are discarded, and HasTrack
    // is false without an exception.
    const int index = av_find_best_stream(opened, type, -1, -1, nullptr, 0);
    for (AVStream* stream : std::span(opened->streams, opened->nb_streams)) {
        if (stream->index == index) {
            track = stream;
        } else {
            stream->discard = AVDISCARD_ALL;
        }
    }
}

void TrackReader::OpenDecoder() {
    const AVCodec* codec = track ? avcodec_find_decoder(track->codecpar->codec_id) : nullptr;
    // Both codes are negative, so this always throws, and the track is not null below.
    if (!codec) Check(track ? AVERROR_DECODER_NOT_FOUND : AVERROR_STREAM_NOT_FOUND);
    decoder.reset(avcodec_alloc_context3(codec));
    Check(avcodec_parameters_to_context(decoder.get(), track->codecpar));
    decoder->pkt_timebase = track->time_base;
    decoder->max_pixels = MaxPixels;
    if (isLive) decoder->flags |= AV_CODEC_FLAG_LOW_DELAY;
    Check(avcodec_open2(decoder.get(), codec, nullptr));
}

Seconds TrackReader::Duration() const {
    // A track of 441000 ticks of 1/44100 s lasts 10 s.
    if (track && track->duration > 0) return Seconds(static_cast<double>(track->duration) * av_q2d(track->time_base));
    // The container counts in units of AV_TIME_BASE. An unknown duration is a negative number
    // there, which becomes zero.
    return Seconds(static_cast<double>(std::max<std::int64_t>(container->duration, 0)) / AV_TIME_BASE);
}

const AVFrame* TrackReader::Next() {
    if (!decoder) OpenDecoder();
    // A packet may yield no frame or several. EAGAIN means that the decoder needs more input, so
    // it is fed until a frame comes out, the track ends or an error is thrown.
    while (true) {
        const int result = avcodec_receive_frame(decoder.get(), frame.get());
        if (result == 0) return frame.get();
        if (result == AVERROR_EOF) return nullptr;
        if (result != AVERROR(EAGAIN)) Check(result);
        FeedDecoder();
    }
}

void TrackReader::FeedDecoder() {
    av_packet_unref(packet.get());
    const int result = av_read_frame(container.get(), packet.get());
    if (result == AVERROR_EOF) {
        // A null packet tells the decoder that no more will come. It hands out the frames it still
        // holds, and then reports the end to Next.
        Check(avcodec_send_packet(decoder.get(), nullptr));
    } else if (Check(result); packet->stream_index == track->index) {
        // A damaged packet costs a frame, not the rest of the track.
        const int sent = avcodec_send_packet(decoder.get(), packet.get());
        if (sent != AVERROR_INVALIDDATA) Check(sent);
    }
}

Seconds TrackReader::TimeOf(const AVFrame& decoded) const {
    const auto ticks = [](std::int64_t stamp) { return stamp == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(stamp); };
    // With ticks of 1/90000 s, a stamp of 135000 in a track that starts at 90000 gives 0.5 s. An
    // unknown stamp or start counts as 0.
    return Seconds((ticks(decoded.best_effort_timestamp) - ticks(track->start_time)) * av_q2d(track->time_base));
}

void TrackReader::Rewind() {
    const std::int64_t start = track->start_time == AV_NOPTS_VALUE ? 0 : track->start_time;
    // Backward allows a landing at or before the start, where decoding can begin.
    Check(av_seek_frame(container.get(), track->index, start, AVSEEK_FLAG_BACKWARD));
    // Drops frames from before the jump, and lets a decoder that has reached its end accept
    // packets again.
    if (decoder) avcodec_flush_buffers(decoder.get());
}

void TrackReader::FreeMemoryInput(AVIOContext** input) {
    // FFmpeg may have replaced the buffer from the constructor, so the one the context holds now
    // is freed. Freeing the context alone would leak it.
    av_freep(static_cast<void*>(&(*input)->buffer));
    avio_context_free(input);
}

int TrackReader::ReadMemory(void* reader, std::uint8_t* target, int size) {
    auto& self = *static_cast<TrackReader*>(reader);
    // Copies at most what is left, and nothing at the end. A position beyond the end would throw,
    // which SeekMemory rules out.
    const std::size_t count = self.memory.copy(reinterpret_cast<char*>(target), size, self.memoryPosition);
    self.memoryPosition += count;
    return count == 0 ? AVERROR_EOF : static_cast<int>(count);
}

std::int64_t TrackReader::SeekMemory(void* reader, std::int64_t offset, int origin) {
    auto& self = *static_cast<TrackReader*>(reader);
    // A question about the size, which must not move the position.
    if (origin == AVSEEK_SIZE) return std::ssize(self.memory);
    // An offset equal to the size is allowed; the next read then reports the end.
    if (origin != SEEK_SET || offset < 0 || offset > std::ssize(self.memory)) return AVERROR(EINVAL);
    self.memoryPosition = offset;
    return offset;
}

}  // namespace corvane
