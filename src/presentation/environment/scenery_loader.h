// What the loaders of the ground and of the virtual display have in common: one instance is on show, and at most one
// other is on its way out.
#pragma once

#include "engine/scene/scene_template.h"
#include "engine/tasks/task.h"
#include "presentation/spawning/i_spawner.h"

namespace corvane {

class SceneryLoader : public Component, public ISpawner {
protected:
    // The text that is logged, with the instance's name, when a despawn is cut short.
    explicit SceneryLoader(std::string cancelledMessage) : cancelledMessage(std::move(cancelledMessage)) {}

    // Makes a copy the current instance. Announcing it is left to the caller.
    SceneObject& CreateCurrent(const SceneTemplate& scenery, SceneObject& parent);

    // Sends the current instance off. One that is still leaving goes at once.
    Task<> DespawnCurrent();

    // The newest change; starting another one ends it.
    LifetimeSource change;

private:
    Task<> Despawn(Handle<SceneObject> instance, CancellationToken token);

    std::string cancelledMessage;
    Handle<SceneObject> current;
    CancellationSource despawning;
};

}  // namespace corvane
