// The timings that the presentation, the operator screen and the services share.
#pragma once

#include <array>

#include "engine/math/math.h"
#include "engine/text/enum_names.h"
#include "engine/time/seconds.h"
#include "engine/tweens/ease.h"

namespace corvane {

enum class Axis { XPlus, YPlus, ZPlus, XMinus, YMinus, ZMinus };
CORVANE_ENUM_NAMES(Axis, XPlus, YPlus, ZPlus, XMinus, YMinus, ZMinus)

namespace AnimationConstants {

inline constexpr Ease AnimatorToggleEase = Ease::Linear;
inline constexpr Seconds UiFadeDuration{0.4};
inline constexpr Seconds UiFadeDelay{0.1};
inline constexpr Seconds AutoScrollDuration{0.2};
inline constexpr Seconds ChartAnimationDuration{0.4};

inline constexpr Seconds VehiclePositioningDuration{0.5};
inline constexpr Ease VehiclePositioningEase = Ease::InOutQuad;
inline constexpr Seconds VehicleSpawnAnimationDuration{0.6};
inline constexpr Seconds VehicleFadeInOutSeconds{1.5};
inline constexpr Seconds VehicleRotationTestSeconds{6.0};
inline constexpr Seconds ResetDuration{1.0};

// The tablet sends a new target angle at every interval. Each turn aims a little beyond it, so that the vehicle does
// not stop when the next one is late.
inline constexpr Seconds AutoRotateUpdateInterval{10.0};
inline constexpr Seconds AutoRotateBufferDelay{3.0};
inline constexpr float AutoRotateDegreesPerSecond = 10;
inline constexpr float AutoRotateAngleIncrement = AutoRotateUpdateInterval.count() * AutoRotateDegreesPerSecond;
inline constexpr float AutoRotateBuffer = AutoRotateBufferDelay.count() * AutoRotateDegreesPerSecond;
inline constexpr Seconds AutoRotateBufferedTweenDuration = AutoRotateUpdateInterval + AutoRotateBufferDelay;

inline constexpr Seconds HeadsetSendPoseInterval{0.033};
inline constexpr Seconds HeadsetPovTransition{1.0};
inline constexpr float LerpSmoothingRatio = 0.5f;

// Indexed by Axis.
inline constexpr std::array<Vector3, 6> RotationAxisMapping{
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}}};

constexpr Vector3 DirectionOf(Axis axis) {
    return RotationAxisMapping.at(static_cast<std::size_t>(axis));
}

}  // namespace AnimationConstants

}  // namespace corvane
