// The environment of a first start, and what the operator's reset buttons go back to.
#pragma once

#include "model/environment/environment_records.h"

namespace corvane::EnvironmentDefaults {

inline constexpr auto Illumination = EnvironmentIlluminationType::Light;
// These two leave a sky as it was authored.
inline constexpr float SkyboxExposure = 0.8f;
inline constexpr int SkyboxColorTemperature = 6600;

inline constexpr float VirtualDisplayAngle = 180;
inline constexpr float VirtualDisplayDistance = 0.5f;
inline constexpr float VirtualDisplaySizeRatio = 0.5f;

}  // namespace corvane::EnvironmentDefaults
