/*
 * Starts, steps and frees components. One that goes live waits in a queue until StartNewComponents
 * puts it on the list that Step walks and runs its Start; destroyed things stay in the graveyard
 * until FreeDestroyed. Both change that list, so neither may run from within a step.
 */
#include "engine/scene/scene.h"

#include "engine/engine.h"
#include "engine/log/engine_log.h"

namespace corvane {

Scene::Scene() : root(new SceneObject(*this, nullptr, "Scene", Activity::Active)) {}

Scene& Scene::Current() {
    return Engine::Current().Scene();
}

void Scene::StartNewComponents() {
    while (!waitingToStart.empty()) {
        for (const auto& component : std::exchange(waitingToStart, {})) {
            // One disabled and enabled again before its start is queued twice; isStarted lets only
            // the first entry through.
            if (!component || !component->isLive || std::exchange(component->isStarted, true)) continue;
            started.push_back(component);
            RunGuarded([&] { component->Start(); });
        }
    }
}

void Scene::Step(void (Component::*step)()) {
    for (const auto& handle : started) {
        auto* component = handle.Get();
        if (component && component->isLive) RunGuarded([&] { (component->*step)(); });
    }
}

void Scene::Clear() {
    while (!root->children.empty()) root->children.back()->Destroy();
    while (root->components.size() > 1) root->components.back()->Destroy();
}

void Scene::StartLater(Component& component) {
    // Most components are transforms, which have nothing to start or update.
    if (!dynamic_cast<Transform*>(&component)) waitingToStart.emplace_back(component);
}

void Scene::FreeDestroyed() {
    if (graveyard.empty()) return;
    std::erase_if(started, [](const auto& component) { return !component; });
    while (!graveyard.empty()) {
        // Destructors may add to the graveyard, so whole batches are taken until none is left.
        for (auto& destroyed : std::exchange(graveyard, {})) destroyed.reset();
    }
}

}  // namespace corvane
