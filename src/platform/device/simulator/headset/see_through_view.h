// Stands in for the picture of a headset's own cameras: the simulated room, behind everything that the application
// draws. It is there only while see-through is on. Its object must lie in the world's frame.
#pragma once

#include "engine/scene/component.h"

namespace corvane {

class SimulatedHeadset;

class SeeThroughView final : public Component {
public:
    explicit SeeThroughView(SimulatedHeadset& headset) : headset(headset) {}

private:
    void OnCreated() override;
    void LateUpdate() override;

    SimulatedHeadset& headset;
    Handle<SceneObject> room;
};

}  // namespace corvane
