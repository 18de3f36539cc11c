// The wearer's hands, as a headset tracks them while SFS_MIXED_INTERACTION_MODE is on.
#pragma once

#include <array>

#include "engine/streams/event.h"
#include "platform/device/headset.h"

namespace corvane {

enum class Handedness { Left, Right };
CORVANE_ENUM_NAMES(Handedness, Left, Right)

enum class Finger { Thumb, Index, Middle, Ring, Little };

// From the knuckle to the tip. The thumb's start at its root, near the wrist.
using FingerJoints = std::array<Vector3, 4>;

// In the tracking space.
struct HandJoints {
    // Its Z axis points towards the knuckles, and its Y axis out of the back of the hand.
    TrackedPose Wrist;
    std::array<FingerJoints, 5> Fingers{};

    const FingerJoints& Of(Finger finger) const { return Fingers[static_cast<std::size_t>(finger)]; }
    Vector3 KnuckleOf(Finger finger) const { return Of(finger).front(); }
    Vector3 TipOf(Finger finger) const { return Of(finger).back(); }
};

class IHandTracking {
public:
    virtual ~IHandTracking() = default;

    // Every frame, for as long as the hand is tracked.
    virtual const Event<HandJoints>& JointsUpdated(Handedness hand) const = 0;
    virtual const Event<>& TrackingLost(Handedness hand) const = 0;
};

}  // namespace corvane
