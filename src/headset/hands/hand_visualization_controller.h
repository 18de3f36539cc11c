// Shows the models of the hands only while the headset is connected and the operator shows it the triggers' spots.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvane {

class HandVisualizationController final : public Component {
public:
    HandVisualizationController(SceneObject& rightHandVisualizer, SceneObject& leftHandVisualizer)
        : visualizers{rightHandVisualizer, leftHandVisualizer} {}

private:
    void Start() override;

    Handle<SceneObject> visualizers[2];
};

}  // namespace corvane
