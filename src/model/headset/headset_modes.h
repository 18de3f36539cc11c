// The ways in which a headset can track the room, and the hand gestures that it knows.
#pragma once

#include "engine/text/enum_names.h"

namespace corvane {

enum class HeadsetTrackingMode { Basic, SpatialAnchor };
CORVANE_ENUM_NAMES(HeadsetTrackingMode, Basic, SpatialAnchor)

enum class HeadsetMeshingMode { Low, Medium, High };
CORVANE_ENUM_NAMES(HeadsetMeshingMode, Low, Medium, High)

enum class GestureType { None, Fist, Grab, OpenPalmUp, Pinch, PointAt, Shaka, ThumbsDown, ThumbsUp };
CORVANE_ENUM_NAMES(GestureType, None, Fist, Grab, OpenPalmUp, Pinch, PointAt, Shaka, ThumbsDown, ThumbsUp)

enum class GestureHand { Left, Right };
CORVANE_ENUM_NAMES(GestureHand, Left, Right)

}  // namespace corvane
