/*
 * Both components send their source to the mixer group for user interaction when they start. One
 * then plays when called, the other when its hand's gesture signal reports a pinch.
 */
#include "presentation/audio/interaction_sounds.h"

#include "core/audio/audio_source_extensions.h"
#include "core/services/service_locator.h"
#include "engine/scene/scene_object.h"
#include "model/headset/i_gesture_detection_service.h"

namespace corvane {
namespace {

void RouteAsInteraction(const Handle<AudioSource>& source) {
    if (source) AudioSourceExtensions::SetGlobalAudioMixerGroup(*source, AudioConstants::UserInteractionGroupPath);
}

}  // namespace

void InteractiveTriggerAudio::Start() {
    audioSource = Object().GetComponent<AudioSource>();
    RouteAsInteraction(audioSource);
}

void InteractiveTriggerAudio::Play() {
    // The handle is empty before Start or without an AudioSource on the object; the spot is then
    // silent.
    if (audioSource) audioSource->Play();
}

void HandGestureAudioTrigger::Start() {
    RouteAsInteraction(audioSource);
    const auto& gestures = ServiceLocator::Get<IGestureDetectionService>();
    // Only the chosen hand's signal is subscribed to, so the callback need not ask which hand it
    // was.
    const auto& detected =
        handSide == GestureHand::Left ? gestures.OnLeftHandGestureDetected() : gestures.OnRightHandGestureDetected();
    detected.Subscribe(Lifetime(), [this](GestureType gesture) {
        if (gesture == GestureType::Pinch && audioSource) audioSource->Play();
    });
}

}  // namespace corvane
