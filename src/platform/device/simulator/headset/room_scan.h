// What a scan of the simulated room finds: every surface that can be seen from within it, in blocks of a few metres.
#pragma once

#include "platform/device/scene_meshing.h"

namespace corvane {

// The blocks' places are in the room. The level of detail changes the triangles, but neither the blocks nor their
// areas.
std::vector<PxrSpatialMeshInfo> ScanRoom(PxrMeshLod lod);

}  // namespace corvane
