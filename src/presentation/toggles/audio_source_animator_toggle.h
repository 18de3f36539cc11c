// Fades a clip in and out, and switches its trigger off when a clip that does not loop has ended. The tablet keeps the
// time but stays silent.
#pragma once

#include "platform/audio/audio_source.h"
#include "presentation/toggles/animator_toggle.h"

namespace corvane {

class AudioSourceAnimatorToggle final : public BaseProgressAnimatorToggle {
public:
    void Read(JsonFields& fields) override;

private:
    void OnCreated() override;
    void PlayInAnimation() override;
    void PlayOutAnimation() override;

    bool HasClip() const { return audioSourceToAnimate && audioSourceToAnimate->Clip(); }
    void FadeTo(float volume);
    void ScheduleEnd(Seconds clipLength);

    Handle<AudioSource> audioSourceToAnimate;
    Seconds fadeDuration = DefaultDuration;
    float initialVolume = 1;
    // Of the timers that fade the clip's end and report it.
    LifetimeSource ending;
};

}  // namespace corvane
