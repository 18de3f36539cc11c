// Lists the simulator's keys in the lower left corner of a camera's picture. H hides and shows it.
#pragma once

#include "engine/graphics/camera.h"
#include "platform/device/simulator/headset/simulator_keys.h"

namespace corvane {

class SimulatorHint final : public Component {
public:
    // Only the hint is on it, so that a camera for another purpose can leave it out.
    static constexpr int Layer = 31;

    SimulatorHint(const SimulatorKeys& keys, Camera& camera) : keys(keys), camera(camera) {}

private:
    void Start() override;
    void LateUpdate() override;

    const SimulatorKeys& keys;
    Handle<Camera> camera;
    Handle<SceneObject> panel;
    bool isWanted = true;
};

}  // namespace corvane
