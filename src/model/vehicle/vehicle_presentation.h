// How a vehicle enters the show, and how its info boxes look.
#pragma once

#include "engine/text/enum_names.h"

namespace corvane {

enum class SpawnAnimationType { None, Fade };
CORVANE_ENUM_NAMES(SpawnAnimationType, None, Fade)

enum class SpawnableAnimationState { Spawning, Despawning, Spawned, Despawned, None };
CORVANE_ENUM_NAMES(SpawnableAnimationState, Spawning, Despawning, Spawned, Despawned, None)

enum class VehicleInfoCanvasType { Full, Compact, None };
CORVANE_ENUM_NAMES(VehicleInfoCanvasType, Full, Compact, None)

}  // namespace corvane
