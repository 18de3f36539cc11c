// The phases and the limits of anchoring a headset in the room.
#pragma once

#include "engine/text/enum_names.h"

namespace corvane {

enum class CalibrationPhase {
    Scanning,
    Initialize,
    ManualRequired,
    Running,
    Starting,
    Recenter,
    Success,
    Failure,
    None
};
CORVANE_ENUM_NAMES(CalibrationPhase, Scanning, Initialize, ManualRequired, Running, Starting, Recenter, Success,
                   Failure, None)

// All in metres.
namespace HeadsetConstants {
inline constexpr float InitialFloorHeight = 1.7f;
inline constexpr float MinFloorHeight = 1.0f;
inline constexpr float MaxFloorHeight = 2.2f;
inline constexpr float FloorHeightIncrement = 0.05f;
inline constexpr int SpaceWidth = 30;
inline constexpr int SpaceLength = 30;
}  // namespace HeadsetConstants

}  // namespace corvane
