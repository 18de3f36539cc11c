// The ways in which a simulated wearer can hold a hand, and where each puts the joints.
#pragma once

#include "platform/device/hand_tracking.h"

namespace corvane {

enum class HandPosture { Relaxed, Fist, Grab, OpenPalmUp, Pinch, PointAt, Shaka, ThumbsDown, ThumbsUp };
CORVANE_ENUM_NAMES(HandPosture, Relaxed, Fist, Grab, OpenPalmUp, Pinch, PointAt, Shaka, ThumbsDown, ThumbsUp)

// The body gives the place of the wrist, and the way that the wearer faces.
HandJoints PoseHand(Handedness hand, HandPosture posture, const TrackedPose& body);

}  // namespace corvane
