/*
 * A listening thread accepts viewers, and each is served by a task with its own encoder and its
 * own pace. Show only replaces the shared content, which the tasks copy under the mutex whenever
 * their next frame is due. Stopping the thread stops the tasks as well, and it does not end before
 * they have.
 */
#include "platform/video/video_stream_server.h"

#include <condition_variable>
#include <future>
#include <list>

#include "engine/log/engine_log.h"
#include "engine/time/seconds.h"
#include "platform/video/stream_encoder.h"

namespace corvane {
namespace {

using Connection = std::unique_ptr<AVIOContext, Ffmpeg::Deleter<avio_closep>>;
using SteadyClock = std::chrono::steady_clock;

// Keeps the loop from spinning while the port is taken.
constexpr std::chrono::milliseconds ListenRetryDelay{200};
// A viewer that takes nothing for this long is dropped.
constexpr const char* StallTimeoutMicroseconds = "10000000";

std::string UrlOf(const VideoStreamSettings& settings) {
    const bool isRtmp = settings.Protocol == StreamProtocol::Rtmp;
    return fmt::format("{}://{}:{}{}", isRtmp ? "rtmp" : "tcp", settings.Address, settings.Port,
                       isRtmp ? "/live/cast" : "");
}

}  // namespace

class VideoStreamServer::Listener final {
public:
    struct Content {
        std::shared_ptr<const Texture> Picture;
        std::string Metadata;
    };

    // The thread is the last member, so it starts after all that it uses has been set up, and is
    // joined before any of that is destroyed.
    explicit Listener(VideoStreamSettings settings)
        : Settings(std::move(settings)), thread([this](std::stop_token stop) { Listen(stop); }) {}

    void Show(Content newest) {
        const std::scoped_lock lock(mutex);
        content = std::move(newest);
    }

    const VideoStreamSettings Settings;
    std::atomic<int> ViewerCount = 0;

private:
    // FFmpeg listens for one connection at a time, so it is asked again after each.
    void Listen(std::stop_token stop) {
        Ffmpeg::Silence();
        const AVIOInterruptCB interrupt = Ffmpeg::InterruptOn(stop);
        // The future of std::async waits for its task when destroyed. Listen therefore returns
        // only after the last viewer's task, which uses this object's members.
        std::list<std::future<void>> viewers;
        while (!stop.stop_requested()) {
            Connection connection = Accept(interrupt);
            // Viewers who have left are removed before the count is compared with MaxViewers, or
            // they would keep their places.
            std::erase_if(viewers,
                          [](auto& viewer) { return viewer.wait_for(Seconds(0)) == std::future_status::ready; });
            if (!connection) {
                SleepUntil(SteadyClock::now() + ListenRetryDelay, stop);
            } else if (viewers.size() < MaxViewers) {
                // Beyond MaxViewers the connection stays in the local variable, and is closed at
                // the end of this round.
                viewers.push_back(std::async(std::launch::async, &Listener::Serve, this, std::move(connection), stop));
            }
        }
    }

    Connection Accept(const AVIOInterruptCB& interrupt) {
        Ffmpeg::Options options{{"listen", "1"}, {"tcp_nodelay", "1"}, {"rw_timeout", StallTimeoutMicroseconds}};
        AVIOContext* accepted = nullptr;
        // Waits until a viewer connects, the attempt fails or the stop interrupts it.
        const int result =
            avio_open2(&accepted, UrlOf(Settings).c_str(), AVIO_FLAG_WRITE, &interrupt, options.Address());
        const bool cannotListen = result == AVERROR(EADDRINUSE) || result == AVERROR(EADDRNOTAVAIL);
        // Reported once, though the attempt is repeated for as long as the address cannot be had.
        // Other failures are retried without a word. The error is a negated errno, hence the
        // minus.
        if (cannotListen && !std::exchange(hasComplained, true)) Complain(std::generic_category().message(-result));
        return Connection(accepted);
    }

    void Serve(Connection connection, const std::stop_token& stop) {
        ++ViewerCount;
        try {
            // Lives within the try block, so it is gone before the connection that it writes to.
            StreamEncoder encoder(*connection, Settings);
            SendFrames(encoder, stop);
        } catch (const MediaError& error) {
            // A broken connection is only the viewer leaving.
            if (connection->error == 0 && !stop.stop_requested()) Complain(error.what());
        }
        --ViewerCount;
    }

    void SendFrames(StreamEncoder& encoder, const std::stop_token& stop) {
        const auto period = SteadyClock::duration(std::chrono::seconds(1)) / Settings.FrameRate;
        const auto start = SteadyClock::now();
        std::shared_ptr<const Texture> encoded;
        while (!stop.stop_requested()) {
            // Counted from the clock, not from the frames sent. At 25 frames a second a period is
            // 40 ms, so a viewer whose frame 0 took 130 ms goes on with frame 3: slow encoding or
            // sending costs frames, but adds no delay.
            const auto frameNumber = (SteadyClock::now() - start) / period;
            const Content newest = CurrentContent();
            if (newest.Picture) {
                // Compares addresses. As `encoded` shares ownership of the last texture, a new one
                // cannot turn up at the same address and pass for it.
                if (std::exchange(encoded, newest.Picture) != newest.Picture) encoder.SetPicture(*encoded);
                encoder.Send(frameNumber, newest.Metadata);
            }
            // Waking no earlier than the next frame's start makes the numbers rise, as the encoder
            // demands.
            SleepUntil(start + (frameNumber + 1) * period, stop);
        }
    }

    Content CurrentContent() {
        const std::scoped_lock lock(mutex);
        // A copy, so that encoding and sending go on without the lock and a slow viewer does not
        // hold up Show.
        return content;
    }

    void SleepUntil(SteadyClock::time_point time, const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // Nobody notifies this condition, so only the time or a stop ends the wait. The mutex is
        // free meanwhile.
        std::condition_variable_any().wait_until(lock, stop, time, [] { return false; });
    }

    void Complain(std::string_view reason) const {
        EngineLog::Write(LogLevel::Error, fmt::format("Cannot serve video at {}: {}", UrlOf(Settings), reason));
    }

    std::mutex mutex;
    Content content;
    bool hasComplained = false;
    std::jthread thread;
};

VideoStreamServer::VideoStreamServer(VideoStreamSettings settings)
    : listener(std::make_unique<Listener>(std::move(settings))) {}

// Defined here because Listener is incomplete in the header.
VideoStreamServer::~VideoStreamServer() = default;

const VideoStreamSettings& VideoStreamServer::Settings() const {
    return listener->Settings;
}

bool VideoStreamServer::HasViewers() const {
    return listener->ViewerCount > 0;
}

void VideoStreamServer::Show(std::shared_ptr<const Texture> picture, std::string metadata) {
    // With a null picture the viewers stay connected, but are sent no frames until the next one.
    listener->Show({std::move(picture), std::move(metadata)});
}

}  // namespace corvane
