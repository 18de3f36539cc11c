// Plays one of the synchronised videos in the scene. What is asked of it before the videos are in place is done once
// they are. Only headsets play the sound.
#pragma once

#include "assets/video/video_media_syncer.h"
#include "platform/video/media_player.h"

namespace corvane {

class MeshRenderer;

// Shows the video in the first CanvasImage, and sounds it through the first AudioSource, at or below its object.
class VideoMediaPlayer : public Component {
public:
    static constexpr Seconds PlayVideoTimeout{30};

    void LoadVideo();
    void UnloadVideo() { mediaPlayer.Close(); }
    void PlayVideo(bool loop);
    void RewindVideo();
    void StopVideo();

    const std::shared_ptr<Texture>& Picture() const { return mediaPlayer.Picture(); }

    void Read(JsonFields& fields) override;

    Event<> OnVideoLoaded;
    // With the video's length in seconds.
    Event<float> OnVideoPlaybackStarted;
    Event<> OnVideoPlaybackStopped;
    Event<> OnVideoPlaybackFinished;

protected:
    void OnCreated() override;
    void Start() override;
    void OnDestroyed() override { mediaPlayer.Close(); }

private:
    void OnSyncStatusChanged(VideoMediaSyncStatus status);
    void WatchForPlayback();
    void CancelPlay();

    MediaPlayer mediaPlayer;
    std::string videoName;
    // In lines. A larger video is scaled down.
    int videoResolution = 480;
    Handle<AudioSource> audioSource;
    Subscription isPlayingDisposable;
    bool loopVideo = false;
    bool loadWhenSynced = false;
    bool playWhenLoaded = false;
    bool videosSynced = false;
};

// Loads its video by itself, and shows it as the base map of a mesh.
class VideoMeshMediaPlayer final : public VideoMediaPlayer {
public:
    void Read(JsonFields& fields) override;

private:
    void Start() override;

    Handle<MeshRenderer> videoRenderer;
};

}  // namespace corvane
