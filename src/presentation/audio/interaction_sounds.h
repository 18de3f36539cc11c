// The sounds that answer a visitor's hands.
#pragma once

#include "model/headset/headset_modes.h"
#include "platform/audio/audio_source.h"

namespace corvane {

// The sound of a spot: the AudioSource of its object.
class InteractiveTriggerAudio final : public Component {
public:
    void Play();

private:
    void Start() override;

    Handle<AudioSource> audioSource;
};

// Plays a sound whenever one hand pinches.
class HandGestureAudioTrigger final : public Component {
public:
    HandGestureAudioTrigger(AudioSource& audioSource, GestureHand handSide)
        : audioSource(audioSource), handSide(handSide) {}

private:
    void Start() override;

    Handle<AudioSource> audioSource;
    GestureHand handSide;
};

}  // namespace corvane
