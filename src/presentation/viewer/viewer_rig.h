// Puts the tablet's viewer together from its cameras and their controllers.
#pragma once

#include "presentation/viewer/vehicle_viewer_container.h"

namespace corvane {

// Builds the tablet's viewer beneath the parent: the main camera, its virtual cameras and their controllers, which
// are all on the object that is returned. The interior camera goes on the turntable, to turn with the vehicle.
SceneObject& BuildVehicleViewer(SceneObject& parent, SceneObject& turntable, ControlLayer& viewerLayer);

}  // namespace corvane
