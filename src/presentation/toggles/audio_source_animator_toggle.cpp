/*
 * Plays a clip with fades at both ends and reports its length to the trigger. Playing in starts
 * the source and, unless it loops, two timers for its end; playing out cancels those timers and
 * fades to silence. Each fade first kills the tweens on the source, so two never compete for the
 * volume.
 */
#include "presentation/toggles/audio_source_animator_toggle.h"

#include "core/audio/audio_source_extensions.h"
#include "core/context/corvane_application_context.h"
#include "engine/tasks/timers.h"

namespace corvane {

void AudioSourceAnimatorToggle::Read(JsonFields& fields) {
    BaseProgressAnimatorToggle::Read(fields);
    fields.Optional("audioSourceToAnimate", audioSourceToAnimate);
    fields.Optional("fadeDuration", fadeDuration);
}

void AudioSourceAnimatorToggle::OnCreated() {
    if (!audioSourceToAnimate) return;
    // Kept before the source is silenced, as the level that later fades rise to.
    initialVolume = audioSourceToAnimate->Volume();
    audioSourceToAnimate->SetVolume(0);
}

void AudioSourceAnimatorToggle::PlayInAnimation() {
    if (!HasClip()) return;
    AudioSource& source = *audioSourceToAnimate;
    AudioSourceExtensions::SetGlobalAudioMixerGroup(source, AudioConstants::VehicleGroupPath);
    FadeTo(CorvaneApplicationContext::IsServer() ? 0 : initialVolume);
    source.Play();
    ReportProgress(source.ClipLength());
    if (!source.Loop) ScheduleEnd(source.ClipLength());
}

void AudioSourceAnimatorToggle::PlayOutAnimation() {
    if (!HasClip()) return;
    ending.End();
    FadeTo(0);
    ReportProgress(Seconds(0));
}

void AudioSourceAnimatorToggle::FadeTo(float volume) {
    Tweens::Kill(*audioSourceToAnimate);
    const auto fade = Own(audioSourceToAnimate->FadeTo(volume, fadeDuration));
    // A fade to zero also stops the source. On the server that includes the fade in, while the end
    // timers run on regardless.
    if (volume == 0) fade.OnComplete(Lifetime(), [this] { audioSourceToAnimate->Stop(); });
}

void AudioSourceAnimatorToggle::ScheduleEnd(Seconds clipLength) {
    // Restarting drops the timers of an earlier run. With a fade of 0.4 seconds, a clip of 10
    // begins to fade at 9.6, and one of 0.6 at 0.3.
    const auto run = ending.RestartWithin(Lifetime());
    // A clip shorter than its two fades still has its first half to be heard in.
    Timers::After(run, std::max(clipLength - fadeDuration, clipLength / 2), [this] {
        if (!audioSourceToAnimate) return;
        Tweens::Kill(*audioSourceToAnimate);
        Own(audioSourceToAnimate->FadeTo(0, fadeDuration), Ease::OutQuad);
    });
    Timers::After(run, clipLength, [this] {
        RequestDuration(Seconds(0));
        RequestSwitchOff();
    });
}

}  // namespace corvane
