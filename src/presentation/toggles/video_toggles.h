// Toggles that play a video, on a canvas or on a mesh.
#pragma once

#include "assets/video/video_media_player.h"
#include "engine/graphics/canvas/canvas.h"
#include "presentation/toggles/animator_toggle.h"

namespace corvane {

// Passes the player's start, stop and end on to its trigger.
class BaseVideoAnimatorToggle : public BaseProgressAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

protected:
    void PlayVideo() const;

    Handle<VideoMediaPlayer> videoMediaPlayer;

private:
    void OnCreated() override;
    void OnPlaybackFinished() const;

    bool loopVideo = false;
    bool disableOnPlaybackEnd = true;
};

// Loads its video on demand and plays it once the canvas has faded in. The extra groups, a title for one, may go again
// while it plays.
class VideoCanvasPlayerAnimatorToggle final : public BaseVideoAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

private:
    void PlayInAnimation() override;
    void PlayOutAnimation() override;

    void OnVideoLoaded();
    void HideExtras() const;
    Tween Fade(CanvasGroup& group, float alpha) const;
    // The same without a main group, only unseen.
    Tween FadeMain(float alpha);

    Handle<CanvasGroup> canvasGroupToAnimate;
    std::vector<Handle<CanvasGroup>> extraCanvasGroupsToAnimate;
    Seconds animationDuration = DefaultDuration;
    Seconds hideAfterSeconds{0};

    Subscription loaded;
    Subscription hideTimer;
    Tween mainFade;
};

// The mesh shows the first frame of the video until it plays.
class VideoMeshPlayerAnimatorToggle final : public BaseVideoAnimatorToggle {
    void PlayInAnimation() override { PlayVideo(); }
    void PlayOutAnimation() override;
};

}  // namespace corvane
