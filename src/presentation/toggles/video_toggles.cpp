/*
 * Links a media player to the switching on and off of a toggle. The base class subscribes to the
 * player in OnCreated and turns its events into progress, duration and switch-off requests. The
 * canvas variant goes in stages: load, fade in and play, then on the way out stop, fade out and
 * unload. Its two directions share loaded, hideTimer and mainFade, and each first cancels what the
 * other may have left pending.
 */
#include "presentation/toggles/video_toggles.h"

#include "engine/tasks/timers.h"

namespace corvane {

void BaseVideoAnimatorToggle::Read(JsonFields& fields) {
    BaseProgressAnimatorToggle::Read(fields);
    fields.Optional("videoMediaPlayer", videoMediaPlayer);
    fields.Optional("loopVideo", loopVideo);
    fields.Optional("disableOnPlaybackEnd", disableOnPlaybackEnd);
}

void BaseVideoAnimatorToggle::PlayVideo() const {
    if (videoMediaPlayer) videoMediaPlayer->PlayVideo(loopVideo);
}

void BaseVideoAnimatorToggle::OnCreated() {
    if (!videoMediaPlayer) return;
    videoMediaPlayer->OnVideoPlaybackStarted.Subscribe(Lifetime(),
                                                       [this](float length) { ReportProgress(Seconds(length)); });
    videoMediaPlayer->OnVideoPlaybackStopped.Subscribe(Lifetime(), [this] { ReportProgress(Seconds(0)); });
    videoMediaPlayer->OnVideoPlaybackFinished.Subscribe(Lifetime(), [this] { OnPlaybackFinished(); });
}

void BaseVideoAnimatorToggle::OnPlaybackFinished() const {
    // With loopVideo set, the end of one pass is not the end of the show, so neither request goes
    // out.
    if (loopVideo) return;
    if (disableOnPlaybackEnd) RequestSwitchOff();
    RequestDuration(Seconds(0));
}

void VideoCanvasPlayerAnimatorToggle::Read(JsonFields& fields) {
    BaseVideoAnimatorToggle::Read(fields);
    fields.Optional("canvasGroupToAnimate", canvasGroupToAnimate);
    fields.Optional("extraCanvasGroupsToAnimate", extraCanvasGroupsToAnimate);
    fields.Optional("animationDuration", animationDuration);
    fields.Optional("hideAfterSeconds", hideAfterSeconds);
}

void VideoCanvasPlayerAnimatorToggle::PlayInAnimation() {
    if (!videoMediaPlayer) return;
    hideTimer.Dispose();
    // A fade-out may still be running. Its completion would unload the video and deactivate the
    // player in the middle of the new show.
    mainFade.Kill();
    if (canvasGroupToAnimate) {
        Tweens::Kill(*canvasGroupToAnimate);
        canvasGroupToAnimate->SetAlpha(0);
    }
    for (auto* group : Present(extraCanvasGroupsToAnimate)) {
        Tweens::Kill(*group);
        group->SetAlpha(0);
        group->Object().SetActive(true);
    }
    loaded.Dispose();
    // Subscribed before LoadVideo, so that a load that finishes at once is still heard.
    loaded = videoMediaPlayer->OnVideoLoaded.Subscribe(Lifetime(), [this] { OnVideoLoaded(); });
    videoMediaPlayer->Object().SetActive(true);
    videoMediaPlayer->LoadVideo();
}

void VideoCanvasPlayerAnimatorToggle::PlayOutAnimation() {
    if (!videoMediaPlayer) return;
    hideTimer.Dispose();
    // A load that finishes from here on must not start the fade-in and the playback.
    loaded.Dispose();
    videoMediaPlayer->StopVideo();
    HideExtras();
    FadeMain(0).OnComplete(videoMediaPlayer->Lifetime(), [this] {
        videoMediaPlayer->UnloadVideo();
        videoMediaPlayer->Object().SetActive(false);
    });
}

void VideoCanvasPlayerAnimatorToggle::OnVideoLoaded() {
    FadeMain(1).OnComplete(Lifetime(), [this] { PlayVideo(); });
    for (auto* group : Present(extraCanvasGroupsToAnimate)) Fade(*group, 1);
    hideTimer.Dispose();
    // The wait counts from the end of the fade-in: 3 seconds with a fade of 0.5 make a timer of
    // 3.5. At zero no timer is set, and the extra groups stay until PlayOutAnimation.
    if (hideAfterSeconds > Seconds(0))
        hideTimer = Timers::After(Lifetime(), hideAfterSeconds + animationDuration, [this] { HideExtras(); });
}

void VideoCanvasPlayerAnimatorToggle::HideExtras() const {
    for (auto* group : Present(extraCanvasGroupsToAnimate))
        Fade(*group, 0).OnComplete(Lifetime(), [group] { group->Object().SetActive(false); });
}

Tween VideoCanvasPlayerAnimatorToggle::Fade(CanvasGroup& group, float alpha) const {
    Tweens::Kill(group);
    return Own(group.FadeTo(alpha, animationDuration));
}

Tween VideoCanvasPlayerAnimatorToggle::FadeMain(float alpha) {
    mainFade.Kill();
    // Without a main group, an empty tween of the same length keeps the timing, so playback and
    // unloading still have a completion to wait for.
    mainFade = canvasGroupToAnimate ? Fade(*canvasGroupToAnimate, alpha) : Tweens::Run(*this, animationDuration, {});
    return mainFade;
}

void VideoMeshPlayerAnimatorToggle::PlayOutAnimation() {
    // Neither unloads nor hides anything, as the mesh stays in view between two runs.
    if (videoMediaPlayer) videoMediaPlayer->RewindVideo();
}

}  // namespace corvane
