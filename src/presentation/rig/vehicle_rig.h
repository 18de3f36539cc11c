// The nest of objects that carries the show on either device, outermost first.
#pragma once

#include "presentation/rig/vehicle_rotation.h"

namespace corvane {

struct VehicleRig {
    // Follows the room's anchor.
    SceneObject& Anchor;
    // Takes the operator's placement. The ground and the virtual display stand on it.
    SceneObject& Origin;
    VehicleRotation& Turntable;
    // Takes the operator's scale.
    SceneObject& VehicleParent;

    static VehicleRig Build(SceneObject& parent);
};

}  // namespace corvane
