// The colours in which a vehicle's lamps can shine.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/text/enum_names.h"

namespace corvane {

// Enough for the Read declarations, which take it by reference.
class JsonFields;

enum class VehicleLightColorType { DefaultWhite, DefaultRed, Orange, Yellow, Blue, Red, DarkRed };
// Repeats the members of the enum, so a new colour has to be added to both lines.
CORVANE_ENUM_NAMES(VehicleLightColorType, DefaultWhite, DefaultRed, Orange, Yellow, Blue, Red, DarkRed)

struct VehicleLightColor {
    VehicleLightColorType ColorName = VehicleLightColorType::DefaultWhite;
    Color ColorValue{1, 1, 1, 1};

    void Read(JsonFields& fields);
};

// A plain list: nothing here stops a ColorName from occurring twice.
struct VehicleLightColorCache {
    std::vector<VehicleLightColor> LightColorList;

    void Read(JsonFields& fields);
};

}  // namespace corvane
