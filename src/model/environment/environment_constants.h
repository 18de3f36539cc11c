// The show's environment at a first start, and what the operator's reset buttons go back to.
#pragma once

#include "model/environment/environment_records.h"

namespace corvane::EnvironmentConstants {

inline constexpr auto DefaultEnvironmentIlluminationType = EnvironmentIlluminationType::Light;
// These two leave a sky as it was authored.
inline constexpr float DefaultSkyboxExposure = 0.8f;
inline constexpr int DefaultSkyboxColorTemperature = 6600;

// The empty id shows none.
inline constexpr char DefaultVirtualDisplayId[] = "";
inline constexpr char DefaultGroundId[] = "";

inline constexpr float DefaultVirtualDisplayAngle = 0;
inline constexpr float DefaultVirtualDisplayDistance = 0.5f;
inline constexpr float DefaultVirtualDisplaySizeRatio = 0.5f;

}  // namespace corvane::EnvironmentConstants
