/*
 * A receiver thread decodes the stream and leaves what it has to say in a mailbox under a mutex.
 * Update empties the mailbox once per frame, in the Input phase, and turns it into the texture and
 * the events, so these never come from the thread.
 */
#include "platform/video/live_stream_player.h"

#include <thread>

#include "engine/engine.h"
#include "platform/audio/track_reader.h"
#include "platform/video/frame_converter.h"
#include "platform/video/video_texture.h"

namespace corvane {
namespace {

constexpr int MaxLines = 720;

}  // namespace

class LiveStreamPlayer::Receiver final {
public:
    struct News {
        std::optional<VideoFrame> Picture;
        bool LacksVideo = false;
        std::optional<std::string> Error;
    };

    // The thread is the last member: it starts once the mailbox exists, and is stopped and joined
    // before the mailbox goes. It keeps a copy of the URL, as the argument may be gone by then.
    explicit Receiver(const std::string& url) : thread([this, url](std::stop_token stop) { Run(url, stop); }) {}

    News TakeNews() {
        const std::scoped_lock lock(mutex);
        // Leaves the mailbox empty, so that each piece of news is acted on once.
        return std::exchange(news, {});
    }

private:
    void Run(const std::string& url, const std::stop_token& stop) {
        try {
            TrackReader reader(TrackReader::RtmpUrl{url}, AVMEDIA_TYPE_VIDEO, stop);
            if (!reader.HasTrack()) return Tell(&News::LacksVideo, true);
            FrameConverter converter;
            while (const AVFrame* frame = reader.Next()) Tell(&News::Picture, converter.FromDecoded(*frame, MaxLines));
            // The end of the stream takes the same way as a failure, and reaches the owner as
            // Error.
            Ffmpeg::Check(AVERROR_EOF);
        } catch (const std::exception& error) {
            Tell(&News::Error, error.what());
        }
    }

    void Tell(auto field, auto value) {
        const std::scoped_lock lock(mutex);
        // Overwrites a picture that was not fetched, so the mailbox never holds more than one.
        news.*field = std::move(value);
    }

    std::mutex mutex;
    News news;
    std::jthread thread;
};

LiveStreamPlayer::LiveStreamPlayer() {
    VideoTexture::Clear(*picture);
    Engine::Current().On(FramePhase::Input).Subscribe(Lifetime(), [this] { Update(); });
}

LiveStreamPlayer::~LiveStreamPlayer() = default;

void LiveStreamPlayer::Open(const std::string& url) {
    Close();
    VideoTexture::Clear(*picture);
    receiver = std::make_unique<Receiver>(url);
}

void LiveStreamPlayer::Close() {
    receiver.reset();
    hasVideo = false;
}

void LiveStreamPlayer::Update() {
    if (!receiver) return;
    auto news = receiver->TakeNews();
    if (news.Error) {
        // Closing comes first, so that a handler of Error may call Open without its new receiver
        // being closed again. The text survives in the local news.
        Close();
        Error.Emit(*news.Error);
    } else if (news.LacksVideo) {
        Started.Emit();
    } else if (news.Picture) {
        VideoTexture::Show(*picture, std::move(*news.Picture));
        // Close resets hasVideo, so Started comes once for each stream opened.
        if (!std::exchange(hasVideo, true)) Started.Emit();
    }
}

}  // namespace corvane
