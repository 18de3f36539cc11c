// Puts every paint of a show on a sphere, in a ring around the studio's camera.
#pragma once

#include "presentation/material_demo/material_sphere_spawner.h"
#include "preview/studio.h"

namespace corvane {

class WindowSystem;

class MaterialDemo {
public:
    MaterialDemo(Engine& engine, Studio& studio, const MaterialPresetsContainer& presets);

    void LookAt(ExteriorMaterialType type);
    // Opens a window in which the camera looks slowly round, until it is closed.
    void RunInWindow(WindowSystem& windows);

private:
    Camera& camera;
    MaterialSphereSpawner& spawner;
};

}  // namespace corvane
