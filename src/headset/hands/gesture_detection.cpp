/*
 * Turns a stream of hand joints into begin and end events for one hand. A checked update looks for
 * the first listed shape that fits. A match that lasts is announced, and a missing match, lost
 * tracking or switching the feature off ends it through EndGesture. At most one gesture is
 * announced at a time, and its end goes out before another can begin.
 */
#include "headset/hands/gesture_detection.h"

#include <algorithm>

#include "engine/time/clock.h"
#include "headset/system_log.h"
#include "state/orin_redux.h"

namespace corvane {

GestureDetection::GestureDetection(const std::vector<Gesture>& gestureList,
                                   const HandTrackingEvents& handTrackingEvents, Event<GestureType>& onGestureDetected,
                                   Event<GestureType>& onGestureEnded)
    : onGestureDetected(onGestureDetected), onGestureEnded(onGestureEnded) {
    for (const auto& [name, type] : gestureList) {
        if (name.empty() || type == GestureType::None) continue;
        if (const auto condition = HandShapes::Find(name)) {
            gestures.emplace_back(condition, type);
        } else {
            SystemLog::Warning("The gesture {0} names an unknown hand shape: {1}", type, name);
        }
    }

    handTrackingEvents.JointsUpdated.Subscribe(Lifetime(),
                                               [this](const HandJoints& joints) { OnJointsUpdated(joints); });
    // No further joints would come to end the gesture of a hand that has left the view.
    handTrackingEvents.TrackingLost.Subscribe(Lifetime(), [this] {
        wasDetected = false;
        EndGesture();
    });
    Follow(Lifetime(), &VeloraState::HeadsetState, &HeadsetState::GesturesEnabled, [this](bool enabled) {
        isEnabled = enabled;
        if (!enabled) EndGesture();
    });
}

void GestureDetection::OnJointsUpdated(const HandJoints& joints) {
    const Seconds now = Clock::FrameTime();
    if (!isEnabled || now < timeOfLastConditionCheck + GestureDetectionInterval) return;
    timeOfLastConditionCheck = now;

    const auto match = std::ranges::find_if(gestures, [&](const auto& gesture) { return gesture.first(joints); });
    const bool isFound = match != gestures.end();
    // The hold counts from the first check with a match, whichever gesture matched. At that check
    // the time held is 0, so nothing is announced yet; the next check comes at least 0.05 s later,
    // which exceeds the hold of 0.025 s.
    if (!std::exchange(wasDetected, isFound)) holdStartTime = now;

    if (!isFound) {
        EndGesture();
    } else if (gesturePerformed == GestureType::None && now - holdStartTime > MinimumHoldTime) {
        gesturePerformed = match->second;
        onGestureDetected.Emit(match->second);
    }
}

void GestureDetection::EndGesture() {
    // The exchange clears the field before the event goes out, so a listener that leads back here
    // finds nothing left to end.
    if (gesturePerformed != GestureType::None) onGestureEnded.Emit(std::exchange(gesturePerformed, GestureType::None));
}

}  // namespace corvane
