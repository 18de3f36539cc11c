// A loader that tells what it puts into the show, so that a headset can hide it until it may be seen.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/streams/event.h"

namespace corvane {

class ISpawner {
public:
    virtual ~ISpawner() = default;

    // Null when there is to be nothing.
    const Event<SceneObject*>& OnObjectSpawned() const { return objectSpawned; }
    // When its despawn begins.
    const Event<SceneObject*>& OnObjectDestroyed() const { return objectDestroyed; }

protected:
    Event<SceneObject*> objectSpawned;
    Event<SceneObject*> objectDestroyed;
};

}  // namespace corvane
