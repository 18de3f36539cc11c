// How the headset's debug texts show a position or a set of angles.
#pragma once

#include "engine/math/math.h"
#include "engine/text/format.h"

namespace corvane {

inline std::string VectorText(Vector3 value) {
    return Format("({0:F2}, {1:F2}, {2:F2})", value.x, value.y, value.z);
}

}  // namespace corvane
