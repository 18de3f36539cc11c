// What the tablet's network video output shows, and how smoothly.
#pragma once

#include "engine/text/enum_names.h"

namespace corvane {

enum class VideoStreamQualityState { Medium, High };
CORVANE_ENUM_NAMES(VideoStreamQualityState, Medium, High)

enum class VideoStreamMode { VehicleOnly, EntireScene };
CORVANE_ENUM_NAMES(VideoStreamMode, VehicleOnly, EntireScene)

}  // namespace corvane
