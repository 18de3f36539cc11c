// Plays a clip, or a video's sound, from its object's place or straight into both ears. The listener is the main
// camera. Whether it is playing follows frame time, so it behaves the same with and without a sound device.
#pragma once

#include <optional>

#include "engine/assets/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/voice.h"

namespace corvane {

class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    // Stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> value);
    // Zero without a clip that can be read.
    Seconds ClipLength();

    // From the beginning. Does nothing without a clip, or while the source is not active and enabled.
    void Play();
    void Stop();
    bool IsPlaying() const { return position.has_value(); }

    // From 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);
    // The tween's target is this source.
    Tween FadeTo(float target, Seconds duration);

    // For sound that arrives in pieces, in place of a clip: plays this one after those before it, until Stop.
    void Stream(const Sound& piece);
    // Whether some of what was streamed is still to be heard.
    bool IsStreaming() const { return voice && !voice->IsIdle(); }
    int Channels() const { return IsSpatial ? 1 : 2; }

    void Read(JsonFields& fields) override;

    bool Loop = false;
    bool IsSpatial = false;
    // A spatial sound is at full volume within the first distance, and gets no quieter beyond the second.
    float MinDistance = 3;
    float MaxDistance = 50;
    // Without a group the sound bypasses the mixer.
    Handle<AudioMixerGroup> OutputGroup;

private:
    void LateUpdate() override;
    void OnDisabled() override { Stop(); }

    Task<> DecodeClip(corvane::Lifetime wanted);
    void StartVoice();
    void UpdateVoice(Voice& playing) const;
    void ReportBadClip(const std::exception& error) const;

    std::shared_ptr<AudioClip> clip;
    std::optional<Seconds> clipLength;
    std::optional<Sound> sound;
    // Lasts from the first Play of a clip until the clip is replaced.
    std::optional<LifetimeSource> decoding;
    float volume = 1;
    // How far the clip has played; none while it does not.
    std::optional<Seconds> position;
    std::optional<Voice> voice;
};

}  // namespace corvane
