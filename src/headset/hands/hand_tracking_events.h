// The scene's source of what the headset sees of the wearer's hands.
#pragma once

#include "engine/scene/component.h"
#include "platform/device/hand_tracking.h"

namespace corvane {

// Of one hand.
struct HandTrackingEvents {
    const Event<HandJoints>& JointsUpdated;
    const Event<>& TrackingLost;
};

class HandTrackingEventsWrapper final : public Component {
public:
    explicit HandTrackingEventsWrapper(const IHandTracking& tracking)
        : RightHandTrackingEvents(EventsOf(tracking, Handedness::Right)),
          LeftHandTrackingEvents(EventsOf(tracking, Handedness::Left)) {}

    const HandTrackingEvents RightHandTrackingEvents;
    const HandTrackingEvents LeftHandTrackingEvents;

private:
    static HandTrackingEvents EventsOf(const IHandTracking& tracking, Handedness hand) {
        return {tracking.JointsUpdated(hand), tracking.TrackingLost(hand)};
    }
};

}  // namespace corvane
