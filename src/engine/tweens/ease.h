// The curves along which a tween's progress runs from 0 to 1.
#pragma once

#include "engine/text/enum_names.h"

namespace corvane {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InBack,
    OutBack,
    InOutBack,
};
CORVANE_ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
                   InQuart, OutQuart, InOutQuart, InBack, OutBack, InOutBack)

// How far a movement has come at that share of its time. Exactly 0 at the start and 1 at the end.
float ApplyEase(Ease ease, float time);

}  // namespace corvane
