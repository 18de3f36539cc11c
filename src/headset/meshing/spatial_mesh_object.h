// Shows one block of the room's mesh.
#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace corvane {

class SpatialMeshObject final : public Component {
public:
    explicit SpatialMeshObject(corvane::MeshRenderer& renderer) : renderer(renderer) {}

    corvane::MeshRenderer& MeshRenderer() const { return *renderer; }

private:
    Handle<corvane::MeshRenderer> renderer;
};

}  // namespace corvane
