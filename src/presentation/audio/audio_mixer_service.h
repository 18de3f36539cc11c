// The volumes of the show, as levels of the mixer.
#pragma once

#include "engine/lifetime/service.h"
#include "platform/audio/audio_mixer.h"
#include "state/sub_states/shared_states.h"

namespace corvane {

// Converts between percent, which are linear in amplitude, and the mixer's decibels.
class AudioMixerController final {
public:
    static constexpr float MinDecibelVolume = -80;
    static constexpr float MaxDecibelVolume = 0;
    static constexpr float LogToDecibelFactor = 20;

    explicit AudioMixerController(AudioMixer& audioMixer) : audioMixer(audioMixer) {}

    void SetVolumePercentage(std::string_view groupName, int volume);
    // It is truncated, so it may be one less than what was set.
    int GetVolumePercentage(std::string_view groupName) const;

private:
    AudioMixer& audioMixer;
};

// Keeps a headset's mixer at the volumes that the operator chose.
class AudioMixerService final : public Service {
public:
    explicit AudioMixerService(AudioMixer& audioMixer);

private:
    void Apply(const AudioState& state);

    AudioMixerController controller;
    AudioState applied;
};

}  // namespace corvane
