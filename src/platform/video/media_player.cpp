/*
 * Update drives the player through its stages: Opening and Seeking wait for the decoder's first
 * picture, Ready moves the position on, and Ended does nothing. Going back to the start means
 * replacing the decoder by a new one. Pictures and sound are both taken by the one position, which
 * is what keeps them together.
 */
#include "platform/video/media_player.h"

#include "engine/engine.h"
#include "platform/video/video_decoder.h"
#include "platform/video/video_texture.h"

namespace corvane {
namespace {

// How much sound is queued, to bridge a slow frame.
constexpr Seconds SoundLead{0.4};

}  // namespace

MediaPlayer::MediaPlayer() : picture(VideoTexture::Create()) {}

MediaPlayer::~MediaPlayer() = default;

bool MediaPlayer::Open(const std::filesystem::path& file) {
    Close();
    if (std::error_code ignored; !is_regular_file(file, ignored)) return false;
    path = file;
    StartDecoder(Stage::Opening);
    updates = Engine::Current().On(FramePhase::Update).Subscribe(Lifetime(), [this] { Update(); });
    return true;
}

void MediaPlayer::Close() {
    Pause();
    updates.Dispose();
    decoder.reset();
    stage = Stage::Ended;
    duration = Seconds(0);
    VideoTexture::Clear(*picture);
}

void MediaPlayer::Play() {
    if (!IsOpen()) return;
    // The ended video starts over from a new decoder; playing sets in once its first picture is
    // there.
    if (stage == Stage::Ended) StartDecoder(Stage::Seeking);
    isPlayWanted = true;
}

void MediaPlayer::Pause() {
    if (std::exchange(isPlayWanted, false) && SoundOutput) SoundOutput->Stop();
}

void MediaPlayer::Rewind() {
    Pause();
    // While opening, the decoder is at the start anyway, and another stage would raise
    // FinishedSeeking in place of FirstFrameReady.
    if (IsOpen() && stage != Stage::Opening) StartDecoder(Stage::Seeking);
}

void MediaPlayer::StartDecoder(Stage firstStage) {
    const int channels = SoundOutput && AudioOutput::Current() ? SoundOutput->Channels() : 0;
    decoder = std::make_unique<VideoDecoder>(VideoDecoder::Request{path, MaxLines, channels});
    stage = firstStage;
    position = Seconds(0);
}

void MediaPlayer::Update() {
    if (stage == Stage::Ended) return;
    const auto progress = decoder->CurrentProgress();
    if (progress.Error) {
        Pause();
        stage = Stage::Ended;
        Error.Emit(*progress.Error);
    } else if (stage == Stage::Ready) {
        if (isPlayWanted) Advance();
    } else if (progress.Duration) {
        // The decoder sets the duration together with its first picture, so ShowPicture finds one
        // at position zero.
        duration = *progress.Duration;
        ShowPicture();
        (std::exchange(stage, Stage::Ready) == Stage::Opening ? FirstFrameReady : FinishedSeeking).Emit();
    }
}

void MediaPlayer::Advance() {
    FeedSound();
    // Taken before the position moves. With a duration of 10 s, a step from 9.99 to 10.01 passes
    // the end at 10; asked afterwards, EndOfPass would answer 20 and the video would never finish.
    const Seconds end = EndOfPass();
    position += Clock::DeltaTime();
    if (Loop || position < end) return ShowPicture();
    // The last picture stays, and the last of the sound runs out.
    isPlayWanted = false;
    stage = Stage::Ended;
    FinishedPlaying.Emit();
}

void MediaPlayer::ShowPicture() {
    // Nothing comes back while the picture shown is still the current one, and the texture then
    // stays as it is.
    if (auto frame = decoder->TakePicture(position)) VideoTexture::Show(*picture, std::move(*frame));
}

void MediaPlayer::FeedSound() {
    while (SoundOutput) {
        // After a silence the next piece waits for its time; from there on the pieces follow one another.
        const Seconds until = position + (SoundOutput->IsStreaming() ? SoundLead : Engine::FramePeriod);
        // The decoder has already gone on into the next pass, so without Loop the end of this one
        // is the limit.
        const auto piece = decoder->TakeSound(position, Loop ? until : std::min(until, EndOfPass()));
        if (!piece) return;
        SoundOutput->Stream(*piece);
    }
}

Seconds MediaPlayer::EndOfPass() const {
    // At position 23 s of a 10 s video this is 10 * (2 + 1) = 30 s. The duration is above zero
    // here, as the decoder rejects a video without length.
    return duration * (std::floor(position / duration) + 1);
}

}  // namespace corvane
