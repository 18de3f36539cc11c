// The room in which a simulated headset is worn, described once for all who need it: the picture that stands in for
// see-through, and whatever scans the surroundings. The vehicle's place is in its middle, at (0, 0, 0).
#pragma once

#include <span>

#include "engine/math/bounds.h"
#include "engine/math/color.h"

namespace corvane {

enum class RoomSurface {
    Floor,
    Ceiling,
    Wall,
    Door,
    Window,
    Table,
    Sofa,
    Chair,
    Cabinet,
    Screen,
    Lamp,
    Plant,
    WallArt
};

struct RoomBlock {
    RoomSurface Surface;
    Bounds Box;  // In the room's coordinates.
    corvane::Color Color;
};

namespace SimulatedRoom {

// The space between floor, walls and ceiling.
Bounds Interior();
std::span<const RoomBlock> Blocks();

}  // namespace SimulatedRoom
}  // namespace corvane
