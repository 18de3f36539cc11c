// The skin around a hand's joints.
#pragma once

#include "engine/graphics/mesh.h"
#include "platform/device/hand_tracking.h"

namespace corvane {

// In the space of the joints.
MeshData MakeHandMesh(const HandJoints& hand);

}  // namespace corvane
