/*
 * Builds the nest in which placement, turning and scaling each get an object of their own.
 */
#include "presentation/rig/vehicle_rig.h"

#include "engine/scene/scene_object.h"
#include "presentation/rig/vehicle_positioner.h"
#include "presentation/rig/vehicle_scale_controller.h"

namespace corvane {

// Keep the levels apart: the turntable and the scale controller kill every tween on their own
// transform, and would stop each other's on a shared one.
VehicleRig VehicleRig::Build(SceneObject& parent) {
    auto& anchor = parent.CreateChild("VehicleAnchor");
    auto& origin = anchor.CreateChild("VehicleRig");
    anchor.AddComponent<VehiclePositioner>(origin.Transform());
    auto& turntable = origin.CreateChild("Turntable").AddComponent<VehicleRotation>();
    auto& vehicleParent = turntable.Object().CreateChild("VehicleParent");
    vehicleParent.AddComponent<VehicleScaleController>();
    return {anchor, origin, turntable, vehicleParent};
}

}  // namespace corvane
