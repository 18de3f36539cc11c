/*
 * Opens a named video from the local video folder and plays it, holding both requests back until
 * the syncer reports Done. A load asked for too early is repeated on a status change; a play asked
 * for too early begins at the first frame of the loaded video, so it needs a LoadVideo as well.
 * The player's signals come out as this component's events, and a per-frame watch tells when
 * playback has really begun. The mesh variant loads by itself at Start.
 */
#include "assets/video/video_media_player.h"

#include "content/asset_host_constants.h"
#include "core/audio/audio_source_extensions.h"
#include "core/context/corvane_application_context.h"
#include "core/logging/debug_console.h"
#include "core/services/service_locator.h"
#include "engine/graphics/canvas/canvas_image.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/io/files.h"
#include "engine/scene/scene_references.h"
#include "engine/tasks/timers.h"
#include "engine/time/clock.h"

namespace corvane {

void VideoMediaPlayer::Read(JsonFields& fields) {
    fields.Required("videoName", videoName);
    fields.Optional("videoResolution", videoResolution);
    if (videoResolution < 1) fields.Fail("videoResolution", "must be at least 1");
}

void VideoMediaPlayer::OnCreated() {
    audioSource = Object().GetComponentInChildren<AudioSource>(Search::IncludeInactive);
    if (!CorvaneApplicationContext::IsServer()) mediaPlayer.SoundOutput = audioSource;
    mediaPlayer.MaxLines = videoResolution;
    if (auto* image = Object().GetComponentInChildren<CanvasImage>(Search::IncludeInactive)) image->Texture = Picture();

    mediaPlayer.FirstFrameReady.Subscribe(Lifetime(), [this] {
        if (playWhenLoaded) PlayVideo(loopVideo);
        OnVideoLoaded.Emit();
    });
    mediaPlayer.FinishedPlaying.Subscribe(Lifetime(), [this] { OnVideoPlaybackFinished.Emit(); });
    // A seek that ends while the video stands still, such as a rewind after a stop, is reported as
    // stopped.
    mediaPlayer.FinishedSeeking.Subscribe(Lifetime(), [this] {
        if (!mediaPlayer.IsPlaying()) OnVideoPlaybackStopped.Emit();
    });
    mediaPlayer.Error.Subscribe(Lifetime(), [](const std::string& code) {
        DebugConsole::LogError(LogScope::Multimedia, Format("MediaPlayer error occurred. Error code: {0}", code));
    });
}

void VideoMediaPlayer::Start() {
    // Without a syncer videosSynced stays false, so loads and plays are only noted.
    if (const auto* syncer = ServiceLocator::TryGet<VideoMediaSyncer>()) {
        syncer->SyncStatus().Subscribe(Lifetime(), [this](auto status) { OnSyncStatusChanged(status); });
    }
}

void VideoMediaPlayer::OnSyncStatusChanged(VideoMediaSyncStatus status) {
    videosSynced = status == VideoMediaSyncStatus::Done;
    // Also reached on a status other than Done, where LoadVideo merely notes the wish again.
    if (loadWhenSynced) LoadVideo();
}

void VideoMediaPlayer::LoadVideo() {
    if (!videosSynced) {
        loadWhenSynced = true;
        return;
    }
    UnloadVideo();
    const auto path = ResolveInside(AssetHostConstants::VideoClipsPath(), videoName);
    // The check takes the path below the video folder, so a dot folder further up does not count.
    // A partial download such as ".download-1-0" is refused.
    if (!path || !AssetHostConstants::IsFinished(path->lexically_relative(AssetHostConstants::VideoClipsPath())) ||
        !mediaPlayer.Open(*path))
        DebugConsole::LogError(LogScope::Multimedia, "Failed to open media.");
}

void VideoMediaPlayer::PlayVideo(bool loop) {
    loopVideo = loop;
    if (!videosSynced) {
        playWhenLoaded = true;
        return;
    }
    if (audioSource) AudioSourceExtensions::SetGlobalAudioMixerGroup(*audioSource, AudioConstants::VideoGroupPath);
    mediaPlayer.Loop = loop;
    mediaPlayer.Play();
    WatchForPlayback();
}

void VideoMediaPlayer::WatchForPlayback() {
    // Ends the watch of an earlier PlayVideo, whose deadline no longer applies. For a play asked
    // for at frame time 100 s, the error is logged at the first frame from 130 s on that still
    // finds nothing playing.
    isPlayingDisposable.Dispose();
    isPlayingDisposable = Timers::EveryFrame(Lifetime(), [this, deadline = Clock::FrameTime() + PlayVideoTimeout] {
        if (mediaPlayer.IsPlaying()) {
            // Disposed before the event: a handler may call PlayVideo, whose new watch would
            // otherwise be ended here.
            isPlayingDisposable.Dispose();
            OnVideoPlaybackStarted.Emit(static_cast<float>(mediaPlayer.Duration().count()));
        } else if (Clock::FrameTime() >= deadline) {
            isPlayingDisposable.Dispose();
            DebugConsole::LogError(LogScope::Multimedia, "Video playback timed out!");
        }
    });
}

void VideoMediaPlayer::RewindVideo() {
    CancelPlay();
    mediaPlayer.Rewind();
}

void VideoMediaPlayer::StopVideo() {
    CancelPlay();
    // Read before Pause, after which it could no longer tell whether there was anything to stop.
    const bool wasPlaying = mediaPlayer.IsPlaying();
    mediaPlayer.Pause();
    if (wasPlaying) OnVideoPlaybackStopped.Emit();
}

void VideoMediaPlayer::CancelPlay() {
    isPlayingDisposable.Dispose();
    playWhenLoaded = false;
}

void VideoMeshMediaPlayer::Read(JsonFields& fields) {
    VideoMediaPlayer::Read(fields);
    fields.Required("videoRenderer", videoRenderer);
}

void VideoMeshMediaPlayer::Start() {
    VideoMediaPlayer::Start();
    LoadVideo();
    if (const auto material = videoRenderer ? videoRenderer->Material() : nullptr) {
        material->SetTexture("_BaseMap", Picture());
    }
}

}  // namespace corvane
