/*
 * Follows the audio state and passes each group that changed to the controller, which turns its
 * percentage into decibels for the mixer. The scale runs between the amplitudes of the lowest and
 * the highest decibel level.
 */
#include "presentation/audio/audio_mixer_service.h"

#include "state/orin_redux.h"

namespace corvane {
namespace {

double ToAmplitude(double decibels) {
    return std::pow(10, decibels / AudioMixerController::LogToDecibelFactor);
}

// From -80 to 0 decibels, the amplitudes run from 0.0001 to 1.
const double MinLogValue = ToAmplitude(AudioMixerController::MinDecibelVolume);
const double MaxLogValue = ToAmplitude(AudioMixerController::MaxDecibelVolume);

}  // namespace

void AudioMixerController::SetVolumePercentage(std::string_view groupName, int volume) {
    // 50 percent is an amplitude of 0.50005, about -6 decibels. 0 percent gives -80, as the lower
    // end keeps the logarithm away from zero.
    const double amplitude = std::lerp(MinLogValue, MaxLogValue, std::clamp(volume, 0, 100) / 100.0);
    audioMixer.SetFloat(groupName, static_cast<float>(LogToDecibelFactor * std::log10(amplitude)));
}

int AudioMixerController::GetVolumePercentage(std::string_view groupName) const {
    const double amplitude = ToAmplitude(audioMixer.GetFloat(groupName).value_or(MaxDecibelVolume));
    return static_cast<int>(std::clamp((amplitude - MinLogValue) / (MaxLogValue - MinLogValue), 0.0, 1.0) * 100);
}

AudioMixerService::AudioMixerService(AudioMixer& audioMixer) : controller(audioMixer) {
    Follow(Lifetime(), &VeloraState::AudioState, [this](const AudioState& state) { Apply(state); });
}

void AudioMixerService::Apply(const AudioState& state) {
    for (const AudioGroup group : AllAudioGroups) {
        const AudioGroupInfo& wanted = state.Group(group);
        if (std::exchange(applied.Group(group), wanted) == wanted) continue;
        // Muting sends 0 percent but leaves Volume in the state, so unmuting brings the old level
        // back.
        controller.SetVolumePercentage(AudioGroupExtensions::ToAudioGroupName(group), wanted.Muted ? 0 : wanted.Volume);
    }
}

}  // namespace corvane
