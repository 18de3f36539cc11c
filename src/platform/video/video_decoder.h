// Decodes a video file on a thread of its own, a little ahead of whoever takes the results. At its end it starts over
// with times that keep counting up, so that a loop has no seam.
#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/audio/sound.h"
#include "platform/video/video_frame.h"

namespace corvane {

class VideoDecoder final {
public:
    struct Request {
        std::filesystem::path File;
        int MaxLines = 0;
        // Zero leaves the sound out.
        int SoundChannels = 0;
    };

    struct Progress {
        // Known once the first picture is ready.
        std::optional<Seconds> Duration;
        // Why decoding has ended.
        std::optional<std::string> Error;
    };

    explicit VideoDecoder(Request request);

    Progress CurrentProgress() const;
    // The newest picture that is due by then, if it has not been taken yet. Older ones are dropped.
    std::optional<VideoFrame> TakePicture(Seconds time);
    // The next piece of sound, if it begins before `until`. Pieces that end before `from` are dropped.
    std::optional<Sound> TakeSound(Seconds from, Seconds until);

private:
    template <class T>
    struct Timed {
        Seconds Time;
        T Value;
    };

    void Decode(std::stop_token stop, const Request& request);

    mutable std::mutex mutex;
    std::condition_variable_any hasRoom;
    Progress progress;
    std::deque<Timed<VideoFrame>> pictures;
    std::deque<Timed<Sound>> sounds;
    std::jthread thread;
};

}  // namespace corvane
