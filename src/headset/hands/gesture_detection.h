// Tells when one hand begins a gesture and when it ends it. A hand that slides from one gesture into another is still
// making the first.
#pragma once

#include "engine/time/seconds.h"
#include "headset/hands/hand_tracking_events.h"
#include "model/settings/device_settings.h"
#include "platform/device/hand_shapes.h"

namespace corvane {

class GestureDetection final : public LifetimeOwner {
public:
    static constexpr Seconds GestureDetectionInterval{0.05};
    static constexpr Seconds MinimumHoldTime{0.025};

    // Of several gestures that match, the first in the list counts.
    GestureDetection(const std::vector<Gesture>& gestureList, const HandTrackingEvents& handTrackingEvents,
                     Event<GestureType>& onGestureDetected, Event<GestureType>& onGestureEnded);

private:
    void OnJointsUpdated(const HandJoints& joints);
    void EndGesture();

    std::vector<std::pair<HandShapes::Condition, GestureType>> gestures;
    Event<GestureType>& onGestureDetected;
    Event<GestureType>& onGestureEnded;
    // Announced, and not yet ended.
    GestureType gesturePerformed = GestureType::None;
    bool wasDetected = false;
    bool isEnabled = false;
    Seconds timeOfLastConditionCheck{0};
    Seconds holdStartTime{0};
};

}  // namespace corvane
