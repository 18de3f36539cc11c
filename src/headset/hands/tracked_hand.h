// One of the wearer's hands in the scene: a model to be seen, and a fingertip to touch things with. Both are there only
// while the hand is tracked. Its object must lie in the world's frame.
#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "headset/hands/hand_tracking_events.h"

namespace corvane {

class TrackedHand final : public Component {
public:
    static TrackedHand& Create(SceneObject& parent, std::string name, const HandTrackingEvents& events);

    // Whoever hides the model deactivates this.
    SceneObject& Visualizer() const { return model->Object(); }
    // At the tip of the index finger.
    SceneObject& Fingertip() const { return *fingertip; }

private:
    void OnJointsUpdated(const HandJoints& joints);
    void OnTrackingLost();
    // The joints to draw, or null if the model need not move.
    const HandJoints* EaseTowards(const HandJoints& joints);

    Handle<MeshRenderer> model;
    Handle<SceneObject> fingertip;
    std::optional<HandJoints> shown;
};

}  // namespace corvane
