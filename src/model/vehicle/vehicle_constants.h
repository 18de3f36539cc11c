// The defaults of a vehicle's placement and presentation.
#pragma once

#include "engine/math/math.h"
#include "model/vehicle/vehicle_presentation.h"

namespace corvane {

namespace VehicleConstants {

inline constexpr float DefaultVehicleAutoRotationTargetAngle = 0;
inline constexpr float DefaultVehicleOriginPRotationY = 0;
inline constexpr Vector3 DefaultVehicleOriginPosition{0};
inline constexpr SpawnAnimationType DefaultVehicleSpawnAnimationType = SpawnAnimationType::Fade;
inline constexpr bool DefaultVehicleInfoBoxesEnabled = true;
inline constexpr VehicleInfoCanvasType DefaultTabletInfoCanvasType = VehicleInfoCanvasType::Compact;

// Percent.
inline constexpr int DefaultVehicleScale = 103;
inline constexpr int MinVehicleScale = 90;
inline constexpr int MaxVehicleScale = 110;

// Millimetres in a metre.
inline constexpr float DimensionsScaleMultiplier = 1000;

}  // namespace VehicleConstants

}  // namespace corvane
