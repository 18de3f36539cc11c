// Plays a video file into a texture and an audio source, in frame time. Its events come on the frame loop, never
// within a call.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/texture.h"
#include "engine/streams/event.h"
#include "platform/audio/audio_source.h"

namespace corvane {

class VideoDecoder;

class MediaPlayer final : public LifetimeOwner {
public:
    MediaPlayer();
    ~MediaPlayer() override;

    // Shows the first picture, and waits for Play. False if there is no such file; one that cannot be decoded raises
    // Error.
    bool Open(const std::filesystem::path& file);
    void Close();
    bool IsOpen() const { return decoder != nullptr; }

    // Goes on from where the video stands, or from its start if it has ended. It may precede the first picture.
    void Play();
    void Pause();
    // Pauses at the start.
    void Rewind();
    bool IsPlaying() const { return isPlayWanted && stage == Stage::Ready; }
    // Zero before the first picture.
    Seconds Duration() const { return duration; }

    // Always the same texture. It is black while nothing is open.
    const std::shared_ptr<Texture>& Picture() const { return picture; }

    bool Loop = false;
    // These two count from the next Open. Without a source the sound is not even decoded.
    int MaxLines = Texture::MaxSize;
    Handle<AudioSource> SoundOutput;

    Event<> FirstFrameReady;
    Event<> FinishedSeeking;
    Event<> FinishedPlaying;
    Event<std::string> Error;

private:
    enum class Stage { Opening, Seeking, Ready, Ended };

    void StartDecoder(Stage firstStage);
    void Update();
    void Advance();
    void ShowPicture();
    void FeedSound();
    Seconds EndOfPass() const;

    std::filesystem::path path;
    std::unique_ptr<VideoDecoder> decoder;
    std::shared_ptr<Texture> picture;
    Subscription updates;
    Stage stage = Stage::Ended;
    bool isPlayWanted = false;
    // Counts on through all passes of a loop.
    Seconds position{0};
    Seconds duration{0};
};

}  // namespace corvane
