// Decodes one track of a file, of bytes in memory or of a live stream, frame by frame. Its calls block, and throw
// MediaError.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/time/seconds.h"
#include "platform/audio/ffmpeg.h"

namespace corvane {

class TrackReader final {
public:
    // The bytes must outlive the reader.
    struct Bytes {
        std::string_view Data;
    };
    struct RtmpUrl {
        std::string Text;
    };

    TrackReader(Bytes bytes, AVMediaType type);
    TrackReader(const std::filesystem::path& file, AVMediaType type);
    TrackReader(const RtmpUrl& url, AVMediaType type, std::stop_token stop);
    TrackReader(const TrackReader&) = delete;
    TrackReader& operator=(const TrackReader&) = delete;

    bool HasTrack() const { return track != nullptr; }
    // Zero when the container does not tell.
    Seconds Duration() const;

    // Valid until the next call; null at the end.
    const AVFrame* Next();
    // From the start of the track.
    Seconds TimeOf(const AVFrame& decoded) const;
    void Rewind();

private:
    static void FreeMemoryInput(AVIOContext** input);
    static int ReadMemory(void* reader, std::uint8_t* target, int size);
    static std::int64_t SeekMemory(void* reader, std::int64_t offset, int origin);

    void Open(const std::string& url, Ffmpeg::Options options, AVMediaType type);
    void OpenDecoder();
    void FeedDecoder();

    std::string_view memory;
    std::size_t memoryPosition = 0;
    std::stop_token stop;
    bool isLive = false;
    std::unique_ptr<AVIOContext, Ffmpeg::Deleter<FreeMemoryInput>> memoryInput;
    std::unique_ptr<AVFormatContext, Ffmpeg::Deleter<avformat_close_input>> container;
    AVStream* track = nullptr;
    Ffmpeg::CodecPtr decoder;
    Ffmpeg::PacketPtr packet{av_packet_alloc()};
    Ffmpeg::FramePtr frame{av_frame_alloc()};
};

}  // namespace corvane
