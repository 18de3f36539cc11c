// The marker of the room's anchor: its three axes, and its pose as a text above them.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace corvane {

class CanvasText;

class SpatialAnchor final : public Component {
public:
    // Builds a marker as a child of that object.
    static SpatialAnchor& Create(SceneObject& parent);

    void UpdateAnchorTransform(Vector3 position, Quaternion rotation);

private:
    void LateUpdate() override;

    Handle<CanvasText> debugLocation;
};

}  // namespace corvane
