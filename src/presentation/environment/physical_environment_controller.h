// Gives the infinite ground the material of the active illumination.
#pragma once

#include "engine/graphics/mesh_renderer.h"

namespace corvane {

class PhysicalEnvironmentController final : public Component {
public:
    static constexpr float InfiniteGroundHeight = 1000;

    explicit PhysicalEnvironmentController(MeshRenderer& infiniteGroundRenderer)
        : infiniteGroundRenderer(infiniteGroundRenderer) {}

private:
    void Start() override;
    void ApplyMaterial();

    Handle<MeshRenderer> infiniteGroundRenderer;
};

}  // namespace corvane
