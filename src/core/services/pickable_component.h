// Names one component of a scene object, for the composition root to register.
#pragma once

#include "engine/scene/scene_object.h"

namespace corvane {

struct PickableComponent {
    Handle<SceneObject> SourceGO;
    int ComponentIndex = 0;  // 0 is the object's transform, and counts as unset.

    static PickableComponent Of(const Component& component);

    // Null, with an error in the log, if there is no such component.
    Component* Resolve() const;
};

}  // namespace corvane
