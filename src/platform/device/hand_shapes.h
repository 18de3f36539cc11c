// The shapes and poses that can be told from a hand's joints, under the names that settings/gestures.json uses.
#pragma once

#include <string_view>

#include "platform/device/hand_tracking.h"

namespace corvane::HandShapes {

using Condition = bool (*)(const HandJoints& hand);

// Null for an unknown name. A hand may meet several conditions at once.
Condition Find(std::string_view name);

}  // namespace corvane::HandShapes
