// The colours in which the screens tell how something is doing.
#pragma once

#include "engine/math/color.h"

namespace corvane::StatusColorConstants {

inline constexpr Color Grey = Color::FromBytes(153, 153, 153);
inline constexpr Color Green = Color::FromBytes(86, 186, 87);
inline constexpr Color Yellow = Color::FromBytes(254, 214, 6);
inline constexpr Color Red = Color::FromBytes(240, 73, 64);
inline constexpr Color White = Color::White();

}  // namespace corvane::StatusColorConstants
